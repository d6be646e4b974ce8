/*
 * Runs the daily bonus level and the daily artifact offer. The list of bonuses is read once at
 * creation, and the saved `bonus_id` picks today's entry from it. A new day refills the plays and
 * moves the id on; starting a level and buying the artifacts both read `Today`.
 */
#include "features/bonus_levels/BonusLevelsManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "features/bonus_levels/MenuBonusLevels.h"
#include "framework/config/BonusLevelsConfig.h"
#include "framework/data/DataCurrency.h"
#include "framework/data/DataTime.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "gameplay/level/LevelManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHome.h"

namespace {

template <class Enum>
int Named(const Json& name) {
    if (const auto value = ParseEnum<Enum>(name.get<std::string>())) return int(*value);
    throw std::runtime_error("Unknown name in the bonus levels: " + name.dump());
}

// An unknown name or a world out of range throws, so a bad entry shows up at loading and not on
// the day it is due.
BonusData ReadBonus(const Json& entry) {
    const BonusData bonus{
        entry.at("world"),
        entry.at("level"),
        {Named<ArtifactState>(entry.at("rarity")), Named<ArtifactFamily>(entry.at("artifact")), entry.at("count")}};
    if (bonus.world < 0 || bonus.world >= DataProgress::worldCount) {
        throw std::runtime_error("Unknown world in the bonus levels: " + entry.dump());
    }
    return bonus;
}

}  // namespace

void BonusLevelsManager::OnCreated() {
    const Json list = ReadJsonFile(Engine::AssetPath("config/bonus_levels.json"));
    // The place in the file is the id that gets saved, so reordering entries changes what a stored
    // `bonus_id` means.
    for (size_t id = 0; id < bonusData.size(); ++id) bonusData[id] = ReadBonus(list.at(id));
    // The switch stays false until the SDK has finished starting.
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        BonusLevelsConfig::SyncConfig();
        bonusLevelsActive = BonusLevelsConfig::GetConfig().bonusLevelsActive;
    }));
}

void BonusLevelsManager::OnEnabled() {
    Listen(this, EventName::NewDay, &BonusLevelsManager::NewDayEvent);
}

void BonusLevelsManager::NewDayEvent() {
    DataBonusLevels& saved = *DataBonusLevels::data;
    // The first active day hands out nothing here. Later days set the plays to 3 and do not add to
    // them, so unused ones lapse.
    if (DataTime::data->days_active > 1) {
        saved.bonus_left = playsPerDay;
        saved.bonus_equip_received = false;
        CalculateBonusID();
    }
    saved.Save();
    MenuBonusLevels::Instance->RefreshMenu();
}

void BonusLevelsManager::CalculateBonusID() const {
    DataBonusLevels& saved = *DataBonusLevels::data;
    const int count = int(bonusData.size()), previous = saved.bonus_id;
    // With 5 bonuses, `bonus_id_done` climbs to 4, one a day. From then on the id is drawn until
    // it differs from the last one, which takes at least two bonuses to end. The caller saves.
    if (saved.bonus_id_done < count - 1) {
        saved.bonus_id = ++saved.bonus_id_done;
        return;
    }
    while (saved.bonus_id == previous) saved.bonus_id = RandomManager::GetRandom(RandomType::rewards_random, 0, count);
}

void BonusLevelsManager::BeginBonusLevel() const {
    SessionData::data->ActiveGameMode = GameMode::Bonus;
    // The play is spent at the start, however the level ends. Callers must make sure that one is
    // left, as nothing here checks.
    --DataBonusLevels::data->bonus_left;
    DataProgress::data->bonus_lvl_id = -1;
    // False, because the hub is about to be hidden as well and needs no redraw.
    MenuBonusLevels::Instance->HideMenu(false);
    EventsManager::Instance->TriggerEvent(EventName::ProcessingStart, true);
    MenuHome::Instance->HideMenu(NavAnimType::gen);
    LevelManager::Instance->PrepareBonusLevel(Today().world, Today().level);
}

void BonusLevelsManager::PrepareBonusEquipment(Node& parentTransform) {
    CardsLogic::RevertAllCards(parentTransform);
}

void BonusLevelsManager::TryGetBonusEquipment() const {
    // The bundle is captured when the purchase begins, so the answer grants that one even if
    // `Today` has moved on.
    const auto result = [equipment = RewardBundle().Artifact(Today().bonusEquipment)](bool paid) {
        if (!paid) return;
        // Granted and saved before the popup, which therefore only displays the artifacts; closing
        // the game while it is open loses nothing.
        equipment.Grant();
        DataBonusLevels::data->bonus_equip_received = true;
        DataBonusLevels::data->Save();
        DataCurrency::data->Save();
        equipment.Show(RewardInfo::reward, [] { MenuBonusLevels::Instance->RefreshMenu(); });
    };
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::gems, BonusEquipPrice, result, true, false,
                                                 SpendCurrencyType::bonus_levels);
}
