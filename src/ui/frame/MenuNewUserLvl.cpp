#include "ui/frame/MenuNewUserLvl.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/ui/Label.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/home/MenuNavigation.h"

namespace {

constexpr int highestLevel = 99'999;

}  // namespace

bool MenuNewUserLvl::VerifyNewUserLvl() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    DataUser& user = *DataUser::data;
    double& required = DataRewards::data->expNewUserLvl;
    const double have = wallet.GetCurrency(GameCurrencyType::exp);
    if (required <= 0 || required > have || user.user_level >= highestLevel) return false;

    const int gained = int(std::min(std::floor(have / required), double(highestLevel - user.user_level)));
    user.user_level += gained;
    TaskCenterManager::Instance->SetMaxTaskValue(TasksAchievements::reach_player_level, user.user_level + 1);
    wallet.TryDeductCurrency(GameCurrencyType::exp, std::min(have, gained * required), {}, true, true,
                             SpendCurrencyType::empty);
    required = NumberCalculator::GetUpgradeExp();
    EventsManager::Instance->TriggerEvent(EventName::CurrencyRefresh, float(GameCurrencyType::exp));
    user.Save();
    DataRewards::data->Save();
    DataTasks::data->Save();
    ShowMenu();
    return true;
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
