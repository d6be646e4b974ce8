/*
 * Moves the content by its anchored position, between ends that Range works out afresh from the
 * current sizes. A drag sets the position and a smoothed velocity; once it ends, OnFrame carries
 * that velocity on as a fling and pulls the content back from beyond an end. The wheel,
 * SetPosition and CenterOn stop any movement before they jump.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace {

constexpr float friction = 2.4f;    ///< Per second, on a fling.
constexpr float edgeFriction = 24;  ///< The same beyond an end.
constexpr float springRate = 12;    ///< Per second, back to an end.
constexpr float restSpeed = 12;     ///< Units a second; slower than this is standing still.
constexpr float catchSpeed = 400;   ///< A tap on a list faster than this stops it and presses nothing.
constexpr float wheelStep = 160;    ///< Units a notch.
constexpr float fingerMemory = 20;  ///< Per second: how fast a fling forgets the finger's earlier speed.
constexpr float pullResistance = 0.55f;

/// How far the content follows a finger that is `excess` beyond the end: ever less, and never a whole view.
float Stretched(float excess, float viewSize) {
    // In a view of 400, a pull of 100 past the end gives 55 / 1.1375, about 48.
    return excess * pullResistance / (1 + std::abs(excess) * pullResistance / std::max(viewSize, 1.0f));
}

}  // namespace

// With centred pivots and anchors, a view 400 high and content 1000 high have a slack of 600 and a
// y range from -300, the top, to 300, the bottom. Along x the start is the upper bound instead.
// Content that is too small has no slack, so both ends meet.
Rect ScrollView::Range() const {
    const Rect view = rect().rect(), inner = content->rect();
    const Vector2 anchor = Vector2{content->node().localPosition()} - content->anchoredPosition();
    const Vector2 slack = glm::max(inner.size() - view.size(), 0.0f);
    const Vector2 start = Vector2{view.min.x - inner.min.x, view.max.y - inner.max.y} - anchor;
    return {{start.x - slack.x, start.y}, {start.x, start.y + slack.y}};
}

float ScrollView::Position(int axis) const {
    if (!content) return 0;
    const Rect range = Range();
    const float travel = range.size()[axis], left = range.max[axis] - content->anchoredPosition()[axis];
    return travel > 0 && std::abs(left) > 0.01f ? left / travel : 0;
}

void ScrollView::SetPosition(int axis, float share) {
    if (!content) return;
    // The range depends on the content's size, which may be out of date until its layouts have
    // run.
    content->LayOut();
    const Rect range = Range();
    StopMovement();
    Move(axis, Lerp(range.max[axis], range.min[axis], share));
}

void ScrollView::Move(int axis, float position) {
    Vector2 anchored = content->anchoredPosition();
    anchored[axis] = position;
    content->SetAnchoredPosition(anchored);
}

void ScrollView::CenterOn(const RectTransform& item) {
    if (!content) return;
    content->LayOut();
    const Rect range = Range();
    const Vector2 away = rect().ToLocal(item.worldRect().center()) - rect().rect().center();
    const Vector2 target = glm::clamp(content->anchoredPosition() - away, range.min, range.max);
    StopMovement();
    for (int axis : {0, 1}) {
        if (Moves(axis)) Move(axis, target[axis]);
    }
}

bool ScrollView::TakesDrag(Vector2 direction) const {
    return interactable() && Moves(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

bool ScrollView::GrabsPress() const {
    return glm::length(velocity) > catchSpeed;
}

void ScrollView::OnDragBegin(Vector2 point) {
    if (!content) return;
    dragging = true;
    grip = content->anchoredPosition() - rect().ToLocal(point);
    StopMovement();
}

void ScrollView::OnDrag(Vector2 point) {
    if (!content || !dragging) return;
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    const Rect range = Range();
    const Vector2 wanted = grip + rect().ToLocal(point), allowed = glm::clamp(wanted, range.min, range.max);
    for (int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        const float position = allowed[axis] + Stretched(wanted[axis] - allowed[axis], rect().size()[axis]);
        // The latest speed is blended in, so one jerky frame does not decide the fling; at 60
        // frames a second it weighs a third.
        velocity[axis] = Lerp(velocity[axis], (position - content->anchoredPosition()[axis]) / dt, fingerMemory * dt);
        Move(axis, position);
    }
}

bool ScrollView::OnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    if (!interactable() || !Moves(axis)) return false;
    const Rect range = Range();
    const float position = content->anchoredPosition()[axis] + (vertical ? -notches : notches) * wheelStep;
    StopMovement();
    Move(axis, std::clamp(position, range.min[axis], range.max[axis]));
    return true;
}

void ScrollView::OnFrame() {
    if (!content || dragging) return;
    const float dt = Time::unscaledDeltaTime();
    const Rect range = Range();
    for (int axis : {0, 1}) {
        if (!Moves(axis)) {
            velocity[axis] = 0;
            continue;
        }
        const float position = content->anchoredPosition()[axis] + velocity[axis] * dt;
        // Runs at rest as well, so content that has shrunk is drawn back into its range.
        const float allowed = std::clamp(position, range.min[axis], range.max[axis]);
        // Within the range this is exactly 0, which selects the lighter friction below; beyond an
        // end it dies away, and the snap under 0.1 ends the approach.
        const float excess = (position - allowed) * std::exp(-springRate * dt);
        velocity[axis] *= std::exp(-(excess == 0 ? friction : edgeFriction) * dt);
        if (std::abs(velocity[axis]) < restSpeed) velocity[axis] = 0;
        Move(axis, allowed + (std::abs(excess) < 0.1f ? 0 : excess));
    }
}

void ScrollView::OnDisabled() {
    dragging = false;
    StopMovement();
}
