#pragma once

#include "engine/ui/Element.h"

/// An element that answers the player. It takes the taps on its own rectangle, and those on any graphic below it.
/// Points are screen pixels. Unlike the calls of `Element`, these may change anything.
class Control : public Element {
public:
    bool interactable() const { return isInteractable; }
    /// One that is not still stops taps, and does nothing with them.
    void SetInteractable(bool value) { isInteractable = value; }

    Hit HitAt(Vector2 point) const override;

    virtual void OnPress(Vector2) {}
    /// The finger that pressed it lifted, or a drag took it away.
    virtual void OnRelease() {}
    /// After `OnRelease`, if the finger lifted on it.
    virtual void OnTap(Vector2) {}

    /// Asked of the pressed control and then of each above it, once a finger has set off in `direction`.
    virtual bool TakesDrag(Vector2 /*direction*/) const { return false; }
    /// It is moving by itself, so a finger that comes down anywhere in it only catches it.
    virtual bool GrabsPress() const { return false; }
    virtual void OnDragBegin(Vector2) {}
    /// Every frame, also when the finger rests.
    virtual void OnDrag(Vector2) {}
    virtual void OnDragEnd() {}
    /// False passes the wheel on to the control above.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Every frame while it has the focus; see `Interface::SetFocus`.
    virtual void OnKeys() {}
    virtual void OnFocusLost() {}
    /// Whether it keeps the focus when `pressed` is pressed.
    virtual bool KeepsFocus(const Node& pressed) const { return pressed.IsUnder(node()); }

    float minTapSize = 0;  ///< A smaller rectangle takes taps in an area of this width and height.

private:
    bool isInteractable = true;
};
