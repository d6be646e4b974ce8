#pragma once

#include "engine/ui/RectTransform.h"

class DrawList;

/// A component that takes part in a canvas. It is called only while it is enabled and on show, so a hidden one costs
/// nothing. Points and drawing are in the node's own space. None of these calls may change the tree.
class Element : public Component {
public:
    enum class Hit { miss, near, inside };

    RectTransform& rect() const;
    /// Enabled, on an active node, and under canvases that are all switched on.
    bool shown() const;

    /// Sizes its own rectangle or places its children. May run several times in a frame.
    virtual void Arrange() {}
    /// Changes how its node and all below it are drawn, without moving them.
    virtual void Affect(DrawList&) {}
    /// Once in a frame, before its children.
    virtual void Paint(DrawList&) {}
    /// Changes how its children are drawn.
    virtual void Enclose(DrawList&) {}

    /// Whether a tap there lands on it. One that is only `near` goes to it unless it is inside another control.
    virtual Hit HitAt(Vector2) const { return Hit::miss; }
    /// False keeps a tap from its node and all below it.
    virtual bool Admits(Vector2) const { return true; }

private:
    mutable RectTransform* ownRect = nullptr;
};
