#pragma once

#include "engine/ui/Control.h"

/// Moves `content`, a child that may be larger than its own rectangle, with drags, flings and the wheel. It does not
/// cut the content off: put a `Mask` beside it. Content that is too small rests at the top left.
class ScrollView : public Control {
public:
    /// 1 at the top and 0 at the bottom, and beyond while it is pulled past an end.
    float verticalPosition() const { return Position(1); }
    void SetVerticalPosition(float share) { SetPosition(1, share); }
    /// 0 at the left and 1 at the right.
    float horizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float share) { SetPosition(0, share); }
    /// Jumps to where `item`, which is inside the content, is as near to the middle as it can be.
    void CenterOn(const RectTransform& item);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging; }

    bool TakesDrag(Vector2 direction) const override;
    bool GrabsPress() const override;
    void OnDragBegin(Vector2 point) override;
    void OnDrag(Vector2 point) override;
    void OnDragEnd() override { dragging = false; }
    bool OnWheel(float notches) override;

    Ref<RectTransform> content;
    bool horizontal = false, vertical = true;  ///< With neither, it stands still.

private:
    void OnFrame() override;
    void OnDisabled() override;

    bool Moves(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
    /// The anchored positions between which the content leaves no gap.
    Rect Range() const;
    float Position(int axis) const;
    void SetPosition(int axis, float share);
    void Move(int axis, float position);

    Vector2 velocity;  ///< Units a second.
    Vector2 grip;      ///< The content's position less the finger's, when the drag began.
    bool dragging = false;
};
