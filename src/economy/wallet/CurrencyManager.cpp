/*
 * Keeps the player's balances in the save data, and beside them a set of counters that run after
 * them for display. A change starts its counter from the old balance and then writes the new one
 * at once, so charges do not wait for the animation. TryDeductCurrency stores one callback per
 * currency and answers it with whether the charge was paid; a shortfall ends in a message or in
 * the MenuNoCurrency screen. Design points take a shorter path, without counters or stored
 * callbacks.
 */
#include "economy/wallet/CurrencyManager.h"

#include "economy/wallet/MenuCurrency.h"
#include "economy/wallet/MenuNoCurrency.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/EnergyConfig.h"
#include "framework/data/DataArmory.h"
#include "framework/data/DataCurrency.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataTasks.h"
#include "framework/events/EventsManager.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/frame/MenuInfo.h"

namespace {

struct CurrencyStyle {
    const char* icon;
    SndCurrency collect, deduct;
};

const CurrencyStyle& StyleOf(GameCurrencyType type) {
    using enum SndCurrency;
    // The rows must follow the order of GameCurrencyType, which is the index. A row too many would
    // not compile, but a missing one would leave a null icon.
    static constexpr std::array<CurrencyStyle, enumCount<GameCurrencyType>> styles{{
        {"energy", generic_collect, energy_deduct},
        {"coin", coins_collect, coins_deduct},
        {"gem", gems_collect, gems_deduct},
        {"xp", generic_collect, coins_deduct},
        {"stone", stones_collect, stones_deduct},
        {"video", generic_collect, coins_deduct},
        {"ticket", generic_collect, coins_deduct},
    }};
    return styles[size_t(type)];
}

// Returns a reference into the save data, so writing through it changes the balance at once;
// storing it takes a separate Save.
double& Amount(GameCurrencyType type) {
    return DataCurrency::data->currencies[type];
}

void SayNotEnough(std::string_view what) {
    MenuInfo::Instance->ShowMenu(Tr("not_enough_" + std::string(what)));
}

}  // namespace

void CurrencyManager::OnCreated() {
    // The counters have to match the loaded balances before anything reads an animated value.
    SyncCurrency();
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        EnergyConfig::SyncConfig();
        const EnergyConfig config = EnergyConfig::GetConfig();
        levelEnergyCutID = config.levelEnergyCutID;
        maxEnergyBeginCap = config.maxEnergyBeginCap;
        maxEnergyCutCap = config.maxEnergyCutCap;
    }));
}

void CurrencyManager::OnEnabled() {
    Listen(this, EventName::NewDay, &CurrencyManager::OnNewDay);
}

void CurrencyManager::OnFrame() {
    const auto announce = [](size_t type) {
        EventsManager::Instance->TriggerEvent(EventName::CurrencyRefresh, float(type));
    };
    for (size_t type = 0; type < counters.size(); ++type) {
        Counter& counter = counters[type];
        if (!counter.running) continue;
        counter.progress += ChangeSpeed * Time::deltaTime();
        counter.running = counter.progress < 1;
        // The last step takes the end value itself, because progress usually overshoots 1.
        counter.current =
            counter.running ? NumberCalculator::Lerp(counter.start, counter.end, counter.progress) : counter.end;
        // A finished counter is skipped by the loop below and by later frames, so listeners learn
        // its final value here.
        if (!counter.running) announce(type);
    }
    for (size_t type = 0; type < counters.size(); ++type) {
        if (counters[type].running) announce(type);
    }
}

void CurrencyManager::OnNewDay() {
    DataCurrency::data->energy_free_remain = DataCurrency::data->energy_gems_remain = energyRemainingMax;
    DataCurrency::data->Save();
}

void CurrencyManager::AddCurrency(GameCurrencyType currencyType, double count, bool playSnd, bool animHUD) {
    if (playSnd) AudioManager::Instance->Play(StyleOf(currencyType).collect);
    // Has to come before the balance changes, because StartCounter takes the current balance as
    // its start: adding 50 to 100 runs from 100 to 150. Without animHUD the counter keeps its old
    // value. Saving is left to the caller.
    if (animHUD) StartCounter(currencyType, count);
    Amount(currencyType) += count;
    MenuCurrency::Instance->UpdateCurrency(currencyType);
}

// Does not check the balance; TryDeductCurrency does so before calling. Energy is taken without
// running its counter.
void CurrencyManager::DeductCurrency(GameCurrencyType currencyType, double count, bool playSnd) {
    if (playSnd) AudioManager::Instance->Play(StyleOf(currencyType).deduct);
    if (currencyType != GameCurrencyType::energy) StartCounter(currencyType, -count);
    Amount(currencyType) -= count;
}

void CurrencyManager::TryDeductCurrency(GameCurrencyType currencyType, double value, CurrencyCallBack success,
                                        bool withSound, bool saveData, SpendCurrencyType spend_type) {
    // Stored before the outcome is known, since a shortfall screen may answer it later. A new
    // charge in the same currency replaces the callback of the one before.
    currencyCallBack[size_t(currencyType)] = std::move(success);
    // A price equal to the balance can be paid.
    if (value <= Amount(currencyType)) {
        const bool inGems = currencyType == GameCurrencyType::gems;
        DeductCurrency(currencyType, value, withSound);
        AnalyticManager::Instance->AddEconomySpends(EconomyItemName(currencyType), value);
        if (inGems) TaskCenterManager::IncreaseTaskValue(TasksAchievements::spend_gems, value);
        // The callback runs after the deduction and sees the reduced balance. It also runs before
        // the save, so currency changes made in it are stored along with the charge.
        Answer(currencyType, true);
        if (saveData) DataCurrency::data->Save();
        if (saveData && inGems) DataTasks::data->Save();
        return;
    }

    AudioManager::Instance->Play(SndCurrency::no_currency);
    // Charges without a spend type are refused on the spot, with an answer of false and a message.
    if (spend_type == SpendCurrencyType::empty) {
        Answer(currencyType, false);
        SayNotEnough(EnumName(currencyType));
        return;
    }
    // Remembered for OnShortfallClosed, which is called without arguments.
    currencyID = currencyType;
    spendType = spend_type;
    // Passes on just the missing part: a price of 80 with 50 held gives 30.
    MenuNoCurrency::Instance->ShowMenu(spend_type, value - Amount(currencyType),
                                       Guard([this] { OnShortfallClosed(); }));
}

void CurrencyManager::OnShortfallClosed() {
    // A revive is told that it was not paid. For other spend types, closing the screen sends no
    // answer.
    if (spendType == SpendCurrencyType::game_revive) Answer(currencyID, false);
}

void CurrencyManager::Answer(GameCurrencyType type, bool paid) {
    // A copy, because the callback may start the next charge and so replace itself.
    if (const CurrencyCallBack callback = currencyCallBack[size_t(type)]) callback(paid);
}

// The animated value may lag behind the balance, so charges compare against the stored one.
double CurrencyManager::GetCurrency(GameCurrencyType type, bool animated) const {
    return animated ? counters[size_t(type)].current : Amount(type);
}

void CurrencyManager::SyncCurrency() {
    // Sets the shown value without stopping a run: a counter still in motion overwrites it on the
    // next frame.
    for (GameCurrencyType type : enumValues<GameCurrencyType>) counters[size_t(type)].current = Amount(type);
}

void CurrencyManager::StartCounter(GameCurrencyType type, double change) {
    const double amount = Amount(type);
    // Starts from the balance and not from the value on show. If 50 more arrive during a run from
    // 100 to 150, the display jumps to 150 and goes on to 200.
    counters[size_t(type)] = {.current = amount, .start = amount, .end = amount + change, .running = true};
}

void CurrencyManager::AddDesign(BombType designType, double count, bool playSnd) {
    if (playSnd) AudioManager::Instance->Play(SndCurrency::generic_collect);
    DataArmory::data->designs[designType] += count;
}

double CurrencyManager::GetDesign(BombType designType) const {
    return DataArmory::data->designs[designType];
}

void CurrencyManager::DeductDesign(BombType designType, double count) {
    DataArmory::data->designs[designType] -= count;
}

// The callback is used directly and has run by the time this returns. Nothing is saved here, so
// the caller has to save DataArmory after a paid charge.
void CurrencyManager::TryDeductDesign(BombType designType, double value, const CurrencyCallBack& success) {
    const bool paid = value <= GetDesign(designType);
    if (paid) DeductDesign(designType, value);
    if (!paid) AudioManager::Instance->Play(SndCurrency::no_currency);
    if (success) success(paid);
    if (!paid) SayNotEnough("designs");
}

float CurrencyManager::AutoEnergyMax() const {
    // A negative levelEnergyCutID turns the cut off. With a value of 20, the beginning cap holds
    // through 19 levels done and the cut cap applies from the 20th.
    const bool cut = levelEnergyCutID >= 0 && DataProgress::data->level_total_done >= levelEnergyCutID;
    return float(cut ? maxEnergyCutCap : maxEnergyBeginCap);
}

Sprite CurrencyManager::SprCurrencies(GameCurrencyType type) {
    return Sprite::Named(StyleOf(type).icon);
}
