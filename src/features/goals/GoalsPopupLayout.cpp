/*
 * Builds the shared body of a goals popup from top to bottom: the chest bar, the countdown, then
 * the scrolling list with its rows. Clicks on a row's button come back through the virtual
 * `TaskAction`.
 */
#include "features/goals/GoalsPopup.h"

#include "features/ad_rewards/MenuAdsRewardsChest.h"
#include "features/ad_rewards/MenuAdsRewardsItem.h"
#include "features/tasks/TaskCenterChest.h"
#include "features/tasks/TaskCenterItem.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

template <class Row, class Chest>
void GoalsPopup::AddGoals(Widget popup, std::function<void()> chestOpened, GoalRow::Shape shape, int rowCount) {
    chestBar = ChestBar::Add<Chest>(popup, std::move(chestOpened));
    countdown = CountdownLabel::On(popup.Timer().Bind(objTimer).node());
    Widget list = popup.List("List", 14, 0).Bind(scrollRect).content();
    // Rows are added in order of id, which is what lets `RowOf` use the id as an index. Sorting
    // moves the nodes, not this vector.
    for (int id = 0; id < rowCount; ++id) {
        rows.push_back(GoalRow::Add<Row>(list, shape, id, [this, id] { TaskAction(id); }));
    }
}

template void GoalsPopup::AddGoals<TaskCenterItem, TaskCenterChest>(Widget, std::function<void()>, GoalRow::Shape, int);
template void GoalsPopup::AddGoals<MenuAdsRewardsItem, MenuAdsRewardsChest>(Widget, std::function<void()>,
                                                                            GoalRow::Shape, int);
