#pragma once

#include "features/FeatureScreen.h"
#include "features/goals/ChestBar.h"
#include "features/goals/GoalRow.h"

class CountdownLabel;
class ScrollView;

/// A popup with a bar of chests over a list of goals, and a tutorial that points at one of each.
class GoalsPopup : public FeatureScreen {
protected:
    static constexpr float frameHeight = 1580;

    using FeatureScreen::FeatureScreen;

    /// The chests, the countdown and the list, with `rowCount` rows whose ids never change. `Row` is made from
    /// `GoalRow`, `Chest` from `BarChest`; `chestOpened` follows every chest's claim.
    template <class Row, class Chest>
    void AddGoals(Widget popup, std::function<void()> chestOpened, GoalRow::Shape shape, int rowCount);
    template <class Row>
    Row& RowOf(int id) const {
        return static_cast<Row&>(*rows[id]);
    }
    virtual void TaskAction(int id) = 0;

    /// Orders the rows that are on show, returns to the top, and takes any hint away.
    void SortRows();

    /// Moves the tutorial on and lets the list go, if it is at that step.
    void EndTutorialStep(int step);
    /// Each holds the list still under its hint, whose text is the term `tip`. False when there is nothing ready.
    bool PointAtFirstRow(std::string_view tip);
    bool PointAtReadyChest(std::string_view tip);

    Ref<ChestBar> chestBar;
    Ref<Node> objTimer;
    Ref<CountdownLabel> countdown;
    std::vector<Ref<GoalRow>> rows;  ///< By id.

private:
    Ref<ScrollView> scrollRect;
    Ref<GoalRow> firstRow;
};
