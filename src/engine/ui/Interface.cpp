/*
 * Turns touches into calls on controls, and canvases into a draw list. `BeginFrame` takes each
 * finger through `Press`, `Move` and `Lift`: a raycast finds the element it came down on, and a
 * climb from there finds the control that wants the event. `EndFrame` lays out the canvases and
 * paints them back to front into `list`, which `Draw` then renders. Hit testing walks the same
 * trees in the opposite order, so what is painted last is hit first.
 */
#include "engine/ui/Interface.h"

#include "engine/draw/DrawListRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float dragThreshold = 0.01f;  ///< Of the window's height.

/// The nearest enabled control at or above `node` that `accepts`.
template <class Test>
Control* FindControl(const Node* node, Test accepts) {
    for (; node; node = node->parent()) {
        auto* control = node->Get<Control>();
        if (control && control->enabled() && accepts(*control)) return control;
    }
    return nullptr;
}

Control* NearestControl(const Element* hit) {
    return hit ? FindControl(&hit->node(), [](Control&) { return true; }) : nullptr;
}

/// Walks a tree from front to back, up to the first element that a point is inside.
struct Probe {
    Vector2 point;
    Element *inside = nullptr, *near = nullptr;

    // A refusal by any element shuts out the whole subtree, so `Admits` is asked before the
    // children are visited. The children come last to first and before the node's own elements,
    // because they are painted over it.
    void Visit(RectTransform& rect) {
        if (rect.hidden()) return;
        const auto elements = rect.elements();
        const Vector2 local = elements.empty() ? Vector2{} : rect.ToLocal(point);
        for (const Element* element : elements) {
            if (element && element->enabled() && !element->Admits(local)) return;
        }
        const auto children = rect.node().children();
        for (auto child = children.rbegin(); child != children.rend() && !inside; ++child) {
            if ((*child)->active()) Visit(RectTransform::Of(**child));
        }
        for (Element* element : elements) {
            if (inside || !element || !element->enabled()) continue;
            const Element::Hit hit = element->HitAt(local);
            if (hit == Element::Hit::inside) inside = element;
            // The frontmost near miss is kept while the walk goes on, since something further back
            // may still have the point inside.
            if (hit == Element::Hit::near && !near) near = element;
        }
    }

    /// A small control's margin wins over what is behind it, but not over a neighbour's own rectangle.
    Element* result() const {
        if (!near || !inside) return near ? near : inside;
        // A neighbour is a sibling control that does not cover the other's centre. Between two
        // buttons side by side, the one under the finger wins; a small button lying on a large one
        // keeps its margin, because the large one covers its centre.
        const bool neighbour = inside->node().parent() == near->node().parent() && inside->node().Get<Control>() &&
                               !inside->rect().worldRect().Contains(near->rect().worldRect().center());
        return neighbour ? inside : near;
    }
};

Transform2D LocalTransform(const Node& node) {
    const Quaternion& turn = node.localRotation();
    const Vector3& scale = node.localScale();
    // A unit quaternion with a `w` of 1 does not turn, so the axes need only be scaled.
    if (turn.w == 1) return {{scale.x, 0}, {0, scale.y}, node.localPosition()};
    return {turn * Axis::right * scale.x, turn * Axis::up * scale.y, node.localPosition()};
}

}  // namespace

std::span<Canvas* const> Interface::shownCanvases() {
    // Sorted at each call, because sort orders and ranks may have changed since. Rank decides only
    // between equal sort orders.
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return std::pair{canvas->sortOrder, canvas->rank}; });
    return canvases;
}

Element* Interface::Raycast(Vector2 point) {
    Probe probe{point};
    const auto all = shownCanvases();
    for (auto canvas = all.rbegin(); canvas != all.rend() && !probe.inside; ++canvas) probe.Visit((*canvas)->rect());
    return probe.result();
}

Control* Interface::ControlAt(Vector2 point) {
    return NearestControl(Raycast(point));
}

void Interface::SetFocus(Control* control) {
    // The new focus is in place before the old control is told, so a handler that asks for the
    // focus sees the new one. Focusing the same control again tells nobody.
    Control* previous = std::exchange(focused, control);
    if (previous && previous != control) previous->OnFocusLost();
}

void Interface::BeginFrame() {
    const Input& input = *Input::Instance;
    for (const Touch& touch : input.touches()) {
        // Tested for every touch, because a handler may switch input off halfway through the loop.
        if (!takesInput) break;
        const auto finger = std::ranges::find(fingers, touch.fingerId, &Finger::id);
        if (touch.phase == TouchPhase::began) {
            Press(touch);
        } else if (finger != fingers.end()) {
            Move(*finger, touch.position);
            if (!touch.lifted()) continue;
            // Without a point the control hears `OnRelease` but gets no tap, so a touch that did
            // not end normally clicks nothing.
            Lift(*finger, touch.phase == TouchPhase::ended ? std::optional{touch.position} : std::nullopt);
            fingers.erase(finger);
        }
    }
    if (!takesInput) {
        // Controls still hear that their drag or press is over, so none stays pressed while input
        // is off.
        for (const Finger& finger : fingers) Lift(finger, std::nullopt);
        fingers.clear();
    } else if (input.wheel() != 0) {
        const Element* hit = Raycast(input.pointer());
        FindControl(hit ? &hit->node() : nullptr, [&](Control& control) { return control.OnWheel(input.wheel()); });
    }

    // Comes after the touches, so a control that one of them has just hidden gets no more keys.
    if (focused && !focused->shown()) SetFocus(nullptr);
    if (focused) focused->OnKeys();
}

void Interface::Press(const Touch& touch) {
    const Ref<Element> hit = Raycast(touch.position);
    // `hit` is tested again after this, because losing the focus may destroy things, as an open
    // `Dropdown` does with its list.
    if (focused && !(hit && focused->KeepsFocus(hit->node()))) SetFocus(nullptr);
    if (!hit) return;

    Finger finger{touch.fingerId, touch.position, hit->node()};
    // A control that moves by itself gets the finger as a drag at once. Nothing is pressed then,
    // so catching a moving list cannot tap what lies on it.
    finger.dragged = FindControl(finger.target, [](Control& control) { return control.GrabsPress(); });
    if (!finger.dragged) finger.pressed = NearestControl(hit);
    // A control answers one finger at a time, so two cannot click it twice.
    if (finger.pressed && std::ranges::any_of(fingers, [&](const Finger& f) { return f.pressed == finger.pressed; })) {
        return;
    }
    fingers.push_back(finger);
    if (finger.dragged) finger.dragged->OnDragBegin(touch.position);
    if (finger.pressed) finger.pressed->OnPress(touch.position);
}

void Interface::Move(Finger& finger, Vector2 point) {
    if (finger.dragged) return finger.dragged->OnDrag(point);
    const Vector2 travel = point - finger.start;
    // Travel counts from where the finger came down, so a slow drag gets there too. In a window
    // 1920 pixels high it takes 19.2 pixels. If no control wants the direction, the press stands
    // and later moves ask again.
    if (glm::length(travel) < dragThreshold * float(Platform::Instance->screenSize().y)) return;

    finger.dragged = FindControl(finger.target, [&](Control& control) { return control.TakesDrag(travel); });
    if (!finger.dragged) return;
    // Clearing `pressed` keeps the lift from becoming a tap. A control that is both pressed and
    // dragged stays pressed.
    if (finger.pressed && finger.pressed != finger.dragged) std::exchange(finger.pressed, nullptr)->OnRelease();
    finger.dragged->OnDragBegin(point);
    finger.dragged->OnDrag(point);
}

void Interface::Lift(const Finger& finger, std::optional<Vector2> tapAt) {
    if (finger.dragged) finger.dragged->OnDragEnd();
    if (finger.pressed) finger.pressed->OnRelease();
    // The finger must lift over the control it pressed. `pressed` is tested anew, since the calls
    // above may have changed the tree.
    if (tapAt && finger.pressed && ControlAt(*tapAt) == finger.pressed) finger.pressed->OnTap(*tapAt);
}

void Interface::LayOut() {
    for (Canvas* canvas : canvases) {
        // The size has to be right before the children are laid out within it.
        canvas->FitToWindow();
        canvas->rect().LayOut();
    }
}

void Interface::EndFrame() {
    LayOut();
    list.Clear();
    list.state.clip = {{}, Platform::Instance->screenSize()};
    for (Canvas* canvas : shownCanvases()) Paint(canvas->rect());
}

void Interface::Paint(RectTransform& rect) {
    if (rect.hidden()) return;
    const auto run = [this, elements = rect.elements()](void (Element::*step)(DrawList&)) {
        for (Element* element : elements) {
            if (element && element->enabled()) (element->*step)(list);
        }
    };
    // The scope spans the children as well, so transforms, fades and clips add up on the way down
    // and end with this node.
    const DrawList::Scope scope(list);
    list.state.transform = list.state.transform * LocalTransform(rect.node());
    run(&Element::Affect);
    const Transform2D& transform = list.state.transform;
    // Tested after `Affect`, which may have brought alpha to 0. Nothing below could be seen then,
    // nor with an axis scaled to zero, so the whole subtree is skipped.
    if (list.state.alpha <= 0 || transform.x == Vector2{} || transform.y == Vector2{}) return;
    run(&Element::Paint);
    // Runs after `Paint`, so what it changes applies to the children and not to the node's own
    // drawing.
    run(&Element::Enclose);
    for (Node* child : rect.node().children()) {
        if (child->active()) Paint(RectTransform::Of(*child));
    }
}

void Interface::Draw() {
    DrawListRenderer::Instance->Render(list, Platform::Instance->screenSize());
}
