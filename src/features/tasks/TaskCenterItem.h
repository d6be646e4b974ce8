#pragma once

#include "features/goals/GoalRow.h"

/// A row of the task center: one task of the tab on show.
class TaskCenterItem : public GoalRow {
public:
    using GoalRow::GoalRow;

    /// The row's id is the task's.
    void PrepareTask(int task_type_id);
    void SetTaskState(TaskState state);
    /// Claims a ready task, and answers true; an active one leaves for where it can be advanced.
    bool TaskAction() const;

private:
    int taskTypeID = 0;
};
