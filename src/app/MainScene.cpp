/*
 * Fills the main scene with its managers and screens. BuildMainScene makes a child node for each
 * group and passes it to an Add function, which attaches components to that node or to named nodes
 * beneath it. Control runs straight down, so the order of the calls is the order of creation, and
 * a later object can rely on an earlier one. The event and control services are not added here,
 * because the preloader scene makes them.
 */
#include "app/MainScene.h"

#include "app/GameOptions.h"
#include "content/bombs/BombRig.h"
#include "content/scenery/Holidays.h"
#include "economy/ads/AdsSystem.h"
#include "economy/ads/InterstitialBreak.h"
#include "economy/ads/MenuBannerClose.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/artifacts/MenuArtifacts.h"
#include "economy/artifacts/MenuArtifactsInfo.h"
#include "economy/offers/IAPSystem.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "economy/skins/SkinsManager.h"
#include "economy/talents/MenuTalents.h"
#include "economy/upgrades/MenuUpgrades.h"
#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "economy/wallet/MenuGemsAdd.h"
#include "economy/wallet/MenuNoCurrency.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "features/ad_rewards/AdsRewardsManager.h"
#include "features/ad_rewards/MenuAdsRewards.h"
#include "features/bonus_levels/BonusLevelsManager.h"
#include "features/bonus_levels/MenuBonusLevels.h"
#include "features/chain_offers/ChainOffersManager.h"
#include "features/chain_offers/MenuChainOffers.h"
#include "features/chests/ChestStageManager.h"
#include "features/chests/MenuChestsStage.h"
#include "features/daily/DailyRewardsManager.h"
#include "features/daily/MenuDailyRewards.h"
#include "features/fortune/FortuneManager.h"
#include "features/fortune/MenuFortune.h"
#include "features/packs/MenuPackRewards.h"
#include "features/packs/PackRewardsManager.h"
#include "features/patrol/MenuPatrolQuickEarnings.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "features/patrol/PatrolRewardsManager.h"
#include "features/progress_rewards/MenuProgressRewards.h"
#include "features/special_offers/MenuSpecialOffers.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "features/tasks/MenuTaskCenter.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControlManagerGame.h"
#include "framework/data/DataManager.h"
#include "framework/load/LoadManager.h"
#include "framework/random/RandomManager.h"
#include "framework/time/NTPDate.h"
#include "framework/time/TimeManager.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/TextInfoLogic.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/flow/AppLoaded.h"
#include "gameplay/flow/CoreModule.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ShaderManager.h"
#include "gameplay/level/TexturesManager.h"
#include "gameplay/level/VehicleManager.h"
#include "gameplay/level/WeatherManager.h"
#include "gameplay/progress/ProgressManager.h"
#include "gameplay/view/CameraManager.h"
#include "gameplay/view/HandsLogic.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/MenuTournamentRankRewards.h"
#include "tournaments/MenuTournamentResults.h"
#include "tournaments/MenuTournamentRules.h"
#include "tournaments/NicknameGenerator.h"
#include "tournaments/TournamentManager.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/frame/MenuInfo.h"
#include "ui/frame/MenuNewUserLvl.h"
#include "ui/frame/MenuProcessing.h"
#include "ui/frame/MenuRewards.h"
#include "ui/frame/MenuSaveWarning.h"
#include "ui/frame/UIManager.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/MenuUnlock.h"
#include "ui/level/MenuFinished.h"
#include "ui/level/MenuGame.h"
#include "ui/level/MenuGameBombs.h"
#include "ui/level/MenuGameHealth.h"
#include "ui/level/MenuHand.h"
#include "ui/level/MenuHelpIngame.h"
#include "ui/level/MenuPause.h"
#include "ui/level/MenuPauseToMenu.h"
#include "ui/level/MenuSecondChance.h"
#include "ui/settings/MenuSettings.h"

namespace {

/// The saves come first: everything else reads them when it is created.
void AddFramework(Node& root, const GameOptions& options) {
    DataManager::Build(root);
    root.AddChild("RandomManager").Add<RandomManager>();
    Node& time = root.AddChild("Time");
    // A server given by the player replaces the public list altogether: the vector then holds that
    // one address, and there is no fallback to the public servers.
    time.Add<NTPDate>(options.timeServer ? std::vector{*options.timeServer} : NTPDate::PublicServers());
    // Shares the "Time" node with NTPDate and is added after it, so the network clock already
    // exists when TimeManager is created.
    time.Add<TimeManager>();
    root.AddChild("LoadManager").Add<LoadManager>();
    root.AddChild("AnalyticManager").Add<AnalyticManager>();
    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("AmbientManager").Add<AmbientManager>();
}

// Runs after AddFramework, so the saves, the clock and the analytics are in place, and before the
// gameplay, the features and the menus. A manager that one of those needs at its creation belongs
// here or earlier.
void AddEconomy(Node& root) {
    root.AddChild("CurrencyManager").Add<CurrencyManager>();
    // Belongs to this group rather than to AddFeatures because AdsRewardsManager, which is created
    // there, resets the daily counts that the ad rules must read first.
    root.AddChild("AdsSystem").Add<AdsSystem>();
    root.AddChild("UpgradesManager").Add<UpgradesManager>();
    root.AddChild("ArtifactsManager").Add<ArtifactsManager>();
    root.AddChild("IAPSystem").Add<IAPSystem>();
    root.AddChild("ShopManager").Add<ShopManager>();
}

// The cameras have to be built before the rest, since the hands hang from one of them and the
// controls are given another.
void AddView(Node& root) {
    const auto& cameras = CameraManager::Build(root).Cameras;
    // The hands are a child of their camera's node, not of `root`, so they are placed relative to
    // that camera. Moving them under `root` would detach them from it.
    Node& hands = cameras[CameraManager::handsCamera]->node().AddChild("Hands");
    // The rig is an argument of Add, so its parts are built under the node before HandsLogic is
    // created, and HandsLogic receives them ready made.
    hands.Add<HandsLogic>(HandsRig::Build(hands));
    // Input is tied to the world camera, not to the one that carries the hands. Swapping the index
    // would make the controls work with the wrong view.
    root.AddChild("ControlManagerGame").Add<ControlManagerGame>(*cameras[CameraManager::worldCamera]);
}

void AddEnvironment(Node& root) {
    root.AddChild("WeatherManager").Add<WeatherManager>();
    root.AddChild("ShaderManager").Add<ShaderManager>();
    root.AddChild("TexturesManager").Add<TexturesManager>();
    root.AddChild("VehicleManager").Add<VehicleManager>();
}

// Goes from what is seen to what decides: cameras and surroundings, then progress and effects,
// then the bombs, and last the logic that runs a level. AddView and AddEnvironment share this
// group's node with the managers below.
void AddGameplay(Node& root) {
    AddView(root);
    AddEnvironment(root);
    root.AddChild("ProgressManager").Add<ProgressManager>();
    root.AddChild("DifficultyManager").Add<DifficultyManager>();
    root.AddChild("ParticleManager").Add<ParticleManager>();
    root.AddChild("TextInfoLogic").Add<TextInfoLogic>();
    // Builds straight onto the group's node and comes before GameLogic, so the bombs' objects are
    // there when the level logic is created.
    BuildBombRig(root);
    root.AddChild("GameLogic").Add<GameLogic>();
    root.AddChild("LevelManager").Add<LevelManager>();
    // Last in the group, so it is created when the rest of the gameplay, LevelManager included,
    // already exists.
    root.AddChild("CoreModule").Add<CoreModule>();
}

/// After the economy: on a new day the ad rules must read yesterday's counts before the ad rewards reset them.
void AddFeatures(Node& root) {
    root.AddChild("TaskCenterManager").Add<TaskCenterManager>();
    root.AddChild("DailyRewardsManager").Add<DailyRewardsManager>();
    root.AddChild("PatrolRewardsManager").Add<PatrolRewardsManager>();
    root.AddChild("FortuneManager").Add<FortuneManager>();
    root.AddChild("NicknameGenerator").Add<NicknameGenerator>();
    // Comes after NicknameGenerator, which is therefore in place when the tournaments are set up.
    root.AddChild("TournamentManager").Add<TournamentManager>();
    root.AddChild("ChestStageManager").Add<ChestStageManager>();
    // AdsSystem has been created two groups earlier by AddEconomy, which is what keeps the order
    // that this function needs on a new day.
    root.AddChild("AdsRewardsManager").Add<AdsRewardsManager>();
    root.AddChild("PackRewardsManager").Add<PackRewardsManager>();
    root.AddChild("SpecialOffersManager").Add<SpecialOffersManager>();
    root.AddChild("ChainOffersManager").Add<ChainOffersManager>();
    root.AddChild("BonusLevelsManager").Add<BonusLevelsManager>();
}

/// What every other screen stands on.
void AddMenuFrame(Node& root) {
    // Sits on the group's own node instead of a child, and comes before the first screen is added,
    // so the screens find it in place.
    root.Add<UIManager>();
    root.AddChild("CardsLogic").Add<CardsLogic>();
    MenuScreen::Add<MenuCurrency>(root, "MenuCurrency");
    MenuScreen::Add<MenuBuyPopup>(root, "MenuBuyPopup");
    MenuScreen::Add<MenuNewUserLvl>(root, "MenuNewUserLvl");
    MenuScreen::Add<MenuRewards>(root, "MenuRewards");
    MenuScreen::Add<MenuInfo>(root, "MenuInfo");
    MenuScreen::Add<MenuSaveWarning>(root, "MenuSaveWarning");
    MenuScreen::Add<MenuProcessing>(root, "MenuProcessing");
    MenuScreen::Add<MenuHelp>(root, "MenuHelp");
}

// The screens used around a level. They follow AddGameplay, so the managers of the level exist
// before the screens that belong to it.
void AddLevelMenus(Node& root) {
    MenuScreen::Add<MenuHelpIngame>(root, "MenuHelpIngame");
    MenuScreen::Add<MenuGame>(root, "MenuGame");
    MenuScreen::Add<MenuGameBombs>(root, "MenuGameBombs");
    MenuScreen::Add<MenuGameHealth>(root, "MenuGameHealth");
    MenuScreen::Add<MenuPause>(root, "MenuPause");
    MenuScreen::Add<MenuPauseToMenu>(root, "MenuPauseToMenu");
    MenuScreen::Add<MenuSecondChance>(root, "MenuSecondChance");
    MenuScreen::Add<MenuFinished>(root, "MenuFinished");
}

// These screens follow both the economy's managers and the menu frame, so the currency bar and the
// shared popups have been created before the shop and the upgrades.
void AddEconomyMenus(Node& root) {
    MenuScreen::Add<MenuShop>(root, "MenuShop");
    MenuScreen::Add<MenuNoCurrency>(root, "MenuNoCurrency");
    MenuScreen::Add<MenuGemsAdd>(root, "MenuGemsAdd");
    MenuScreen::Add<MenuAdsOffer>(root, "MenuAdsOffer");
    MenuScreen::Add<MenuBannerClose>(root, "MenuBannerClose");
    MenuScreen::Add<InterstitialBreak>(root, "InterstitialBreak");
    MenuScreen::Add<MenuUpgrades>(root, "MenuUpgrades");
    MenuScreen::Add<MenuTalents>(root, "MenuTalents");
    MenuScreen::Add<MenuArtifacts>(root, "MenuArtifacts");
    MenuScreen::Add<MenuArtifactsInfo>(root, "MenuArtifactsInfo");
    // SkinsManager is added as a screen, and with the managers' name but in the menus' group, so
    // it is created later than the managers of AddEconomy. Its node is called "Skins", unlike the
    // others here, whose nodes carry the name of the type.
    MenuScreen::Add<SkinsManager>(root, "Skins");
    // Reads SkinsManager::Instance, so it must stay below the line that adds SkinsManager. Above
    // it there would be no instance to dereference.
    StockHolidayDecorations(*SkinsManager::Instance);
}

// The managers behind these screens come from AddFeatures, which has finished by now. A new
// feature therefore needs two entries: its manager there and its screen here.
void AddFeatureMenus(Node& root) {
    MenuScreen::Add<MenuDailyRewards>(root, "MenuDailyRewards");
    MenuScreen::Add<MenuPatrolRewards>(root, "MenuPatrolRewards");
    MenuScreen::Add<MenuPatrolQuickEarnings>(root, "MenuPatrolQuickEarnings");
    MenuScreen::Add<MenuFortune>(root, "MenuFortune");
    MenuScreen::Add<MenuTournament>(root, "MenuTournament");
    MenuScreen::Add<MenuTournamentRankRewards>(root, "MenuTournamentRankRewards");
    MenuScreen::Add<MenuTournamentRules>(root, "MenuTournamentRules");
    MenuScreen::Add<MenuTournamentResults>(root, "MenuTournamentResults");
    MenuScreen::Add<MenuChestsStage>(root, "MenuChestsStage");
    MenuScreen::Add<MenuTaskCenter>(root, "MenuTaskCenter");
    MenuScreen::Add<MenuAdsRewards>(root, "MenuAdsRewards");
    MenuScreen::Add<MenuPackRewards>(root, "MenuPackRewards");
    MenuScreen::Add<MenuSpecialOffers>(root, "MenuSpecialOffers");
    MenuScreen::Add<MenuChainOffers>(root, "MenuChainOffers");
    MenuScreen::Add<MenuProgressRewards>(root, "MenuProgressRewards");
    MenuScreen::Add<MenuBonusLevels>(root, "MenuBonusLevels");
}

// The home screens are added after the level, economy and feature screens, so those already exist
// when the home screen and its navigation are created.
void AddHomeMenus(Node& root) {
    MenuScreen::Add<MenuHomeProgress>(root, "MenuHomeProgress");
    MenuScreen::Add<MenuHome>(root, "MenuHome");
    MenuScreen::Add<MenuNavigation>(root, "MenuNavigation");
    MenuScreen::Add<MenuUnlock>(root, "MenuUnlock");
    MenuScreen::Add<MenuSettings>(root, "MenuSettings");
}

void AddCaptureTools(Node& root) {
    // Does not go through MenuScreen::Add: the component is attached to a plain node first, and
    // its contents are made by the explicit Build call. Without that call it would stay an empty
    // component.
    root.AddChild("CreativeTopMenu").Add<CreativeTopMenu>().Build();
    MenuScreen::Add<MenuHand>(root, "MenuHand");
}

// All the menu groups share one parent node, so their screens are siblings, in the order of these
// calls. The frame must come first, and a group moved above it would be created without UIManager.
void AddMenus(Node& root) {
    AddMenuFrame(root);
    AddLevelMenus(root);
    AddEconomyMenus(root);
    AddFeatureMenus(root);
    AddHomeMenus(root);
    AddCaptureTools(root);
}

}  // namespace

// Each group is complete before the next node is made, because its function returns first. Moving
// a group also moves the moment at which its objects subscribe to the bus. `options` goes to the
// framework alone, which takes the time server from it.
void BuildMainScene(Node& scene, const GameOptions& options) {
    AddFramework(scene.AddChild("Framework"), options);
    AddEconomy(scene.AddChild("Economy"));
    AddGameplay(scene.AddChild("Gameplay"));
    AddFeatures(scene.AddChild("Features"));
    AddMenus(scene.AddChild("Menus"));
    // Last, so that everything else has started when it speaks.
    scene.AddChild("AppLoaded").Add<AppLoaded>();
}
