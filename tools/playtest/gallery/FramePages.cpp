/*
 * Walks through the windows that can open over the home screen and saves each one. It is a single
 * session, so the order matters: most windows are hidden before the next opens, and changes to the
 * player's data carry on to the later pictures.
 */
#include "engine/locale/Localization.h"
#include "engine/storage/Disk.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "playtest/Gallery.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/frame/MenuInfo.h"
#include "ui/frame/MenuNewUserLvl.h"
#include "ui/frame/MenuRewards.h"
#include "ui/frame/RewardBundle.h"

namespace {

const GalleryPage page("frame", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::home);
    // The wait lets a window finish opening before it is saved.
    auto save = [&](const char* name, float after = 0.6f) {
        driver.Run(after);
        gallery.Save(std::string("frame-") + name);
    };
    const RewardBundle chest = RewardBundle()
                                   .Coins(12'400)
                                   .Gems(200)
                                   .Barrels(10)
                                   .RandomDesigns(30, 1)
                                   .RandomArtifact(ArtifactState::legendary, 3, 1)
                                   .Keys(KeyType::super, 1)
                                   .Keys(KeyType::fortune, 2);

    RewardBundle().Coins(1250).Gems(20).Show(RewardInfo::stage_reward);
    save("reward", 1);
    chest.Drawn().Show(RewardInfo::reward, {}, Sprite::Named("case3_open"));
    save("reward-chest", 2);
    // The position is in screen pixels, taken from the launch size, so it stays at 70% of the
    // width and half the height on any screen.
    chest.ShowTooltip({Vector2{driver.options.size} * Vector2{0.7f, 0.5f}, 0}, {});
    save("tooltip");
    MenuRewards::Instance->HideMenu();

    MenuBuyPopup::Instance->ShowMenu(RewardBundle().Keys(KeyType::fortune, 3), "<sprite=0>x150", {});
    save("buy");
    MenuBuyPopup::Instance->HideMenu();
    MenuInfo::Instance->ShowMenu(Tr("not_enough_coins"));
    save("message");
    MenuInfo::Instance->HideMenu();
    // With each disk operation reported as failed, saving the data brings up the failure message.
    Disk::Instance->failOperation = [] { return true; };
    DataManager::SaveAllData();
    save("save-failed");
    // The hook has to be emptied before the retry, or the retry would fail as well.
    Disk::Instance->failOperation = {};
    Disk::Instance->RetryFailed();
    MenuInfo::Instance->ShowMenu(InfoType::no_ads);
    save("info-no-ads");
    MenuInfo::Instance->HideMenu();
    DataUser::data->unlockStatus.Fill(5);
    MenuInfo::Instance->ShowMenu(InfoType::power);
    save("info-power");
    MenuInfo::Instance->HideMenu();

    RewardBundle().Exp(DataRewards::data->expNewUserLvl).Grant();
    MenuNewUserLvl::Instance->VerifyNewUserLvl();
    save("level-up", 1);
    // Comes last, as nothing here ends the processing that it starts.
    EventsManager::Instance->TriggerEvent(EventName::ProcessingStart, true);
    save("curtain");
});

}  // namespace
