#include "features/goals/GoalsPopup.h"

#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

void GoalsPopup::AddGoals(Widget popup, ChestBar::Rules rules, GoalRow::Shape shape, int rowCount) {
    chestBar = ChestBar::Add(popup, std::move(rules));
    countdown = CountdownLabel::On(popup.Timer().Bind(objTimer).node());
    Widget list = popup.List("List", 14, 0).Bind(scrollRect).content();
    for (int id = 0; id < rowCount; ++id) rows.push_back(GoalRow::Add(list, shape, id, [this, id] { TaskAction(id); }));
}
