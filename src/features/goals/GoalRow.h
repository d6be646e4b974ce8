#pragma once

#include "engine/scene/Component.h"
#include "features/tasks/TaskState.h"

#include <functional>

class Label;
class Panel;
class ProgressBar;
class PushButton;
class RectTransform;
class RewardBundle;
class Widget;

/// A task or a milestone in a list: its reward, how far it has come, and a button.
class GoalRow : public Component {
public:
    enum class Shape {
        named,  ///< One card, beside a name.
        prizes  ///< Up to four cards, and no name.
    };

    struct Goal {
        double current, target;
        std::string name;
        std::string activeCaption;  ///< On the button until it can be claimed.
    };

    /// It is called "Row" and its id, and its button "Action". `Row` is this class or one made from it.
    template <class Row>
    static Row& Add(Widget list, Shape shape, int id, std::function<void()> action);
    GoalRow(Shape shape, int id) : id(id), shape(shape) {}

    /// Its state follows with `SetState`.
    void Show(const Goal& goal, const RewardBundle& reward);
    void Hide();

    TaskState state() const { return taskState; }
    /// Ready rows come first, then active ones from the most advanced, then taken ones.
    int OrderID() const { return orderID; }
    RectTransform& RectButAction() const;

protected:
    /// Its looks, and its place in the order, as of the progress last shown.
    void SetState(TaskState state);

    int id;

private:
    Shape shape;
    TaskState taskState = TaskState::active;
    int orderID = 0;
    double share = 0;  ///< Of the way to the target.
    std::string activeCaption;

    Ref<Panel> imgCard;
    Ref<Node> imgMark, rewardTransform;
    Ref<Label> text_task, text_value, text_action;
    Ref<ProgressBar> sliderTask;
    Ref<PushButton> butTaskAction;
};
