/*
 * Builds the widgets of a goal's row and binds them to the fields that `GoalRow` later fills. The
 * two shapes share the progress bar, the button and the tick, and differ in sizes and in where the
 * reward sits. The click action comes from the caller.
 */
#include "features/goals/GoalRow.h"

#include "features/ad_rewards/MenuAdsRewardsItem.h"
#include "features/tasks/TaskCenterItem.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

template <class Row>
Row& GoalRow::Add(Widget list, Shape shape, int id, std::function<void()> action) {
    constexpr float card = 120;
    const bool named = shape == Shape::named;
    Widget row = list.Panel(Plate::row, fmt::format("Row{}", id)).Height(named ? 160 : 216);
    row.AsRow(18, {18, 0, 18, Theme::thinLip});
    auto& self = row.Add<Row>(shape, id);
    self.imgCard = row;

    // The order of creation is the order in the row, so a named row's card has to be made before
    // the middle column.
    if (named) self.rewardTransform = row.Box("Reward").Size(card);
    Widget middle = row.Column(named ? 2 : 12);
    if (named) {
        self.text_task = middle.Text({}, Style::body).Height(76).AlignLeft();
    } else {
        self.rewardTransform = middle.Box("Rewards").Height(card).AsGrid(Vector2{card}, 4, 12);
    }
    middle.Bar(Role::info).Sprites({"video"}).Bind(self.sliderTask, self.text_value);

    Widget end = row.Box("End").Size(named ? 210 : 280, named ? Theme::rowButtonHeight : 108);
    end.Button("Action", Role::confirm, {}, std::move(action)).Fill().Bind(self.butTaskAction, self.text_action);
    self.imgMark = end.Icon("tick", 92).At(0, 0);
    return self;
}

// The template's body is in this file alone, so a new row class needs its own line here to link.
template TaskCenterItem& GoalRow::Add(Widget, Shape, int, std::function<void()>);
template MenuAdsRewardsItem& GoalRow::Add(Widget, Shape, int, std::function<void()>);
