#include "ui/frame/MenuNewUserLvl.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/ui/Label.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/home/MenuNavigation.h"

#include <utility>

namespace {

constexpr int highestLevel = 99'999;

}  // namespace

bool MenuNewUserLvl::VerifyNewUserLvl() {
    const bool covered = CheckOnce();
    // The wallet answers a paid charge before it returns; the next check runs here rather than inside that answer,
    // so that a long chain grows no stack.
    while (std::exchange(checkAgain, false)) CheckOnce();
    return covered;
}

bool MenuNewUserLvl::CheckOnce() {
    DataUser& user = *DataUser::data;
    const double required = DataRewards::data->expNewUserLvl;
    const double have = CurrencyManager::Instance->GetCurrency(GameCurrencyType::exp);
    // A price of nothing would pay for levels without end.
    if (required > 0 && required <= have && user.user_level < highestLevel) {
        ++user.user_level;
        TaskCenterManager::SetMaxTaskValue(TasksAchievements::reach_player_level, user.user_level + 1);
        CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::exp, required,
                                                     Guard([this](bool result) { DeductionCallBack(result); }), true,
                                                     true, SpendCurrencyType::empty);
        return true;
    }
    if (showNewLvl) {
        showNewLvl = false;
        DataRewards::data->expNewUserLvl = NumberCalculator::GetUpgradeExp();
        EventsManager::Instance->TriggerEvent(EventName::CurrencyRefresh, float(GameCurrencyType::exp));
        user.Save();
        // The new price is kept with the level it belongs to, or a restart would sell the next level at the old one.
        DataRewards::data->Save();
        DataTasks::data->Save();
        ShowMenu();
    }
    return false;
}

void MenuNewUserLvl::DeductionCallBack(bool result) {
    if (!result) return;
    showNewLvl = true;
    checkAgain = true;
}

void MenuNewUserLvl::ShowMenu() {
    Open();
    text_lvl_id->SetText(std::to_string(DataUser::data->user_level + 1));
    Sound(SndInterface::new_level);
}

void MenuNewUserLvl::HideMenu() {
    Close();
    MenuNavigation::Instance->RefreshHighlights();
}

void MenuNewUserLvl::Continue() {
    Sound(SndInterface::click_close);
    // Hidden first: the refresh may find another level to gain, and open it again.
    HideMenu();
    EventsManager::Instance->TriggerEvent(EventName::RefreshUnlocks);
}
