#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <optional>

class Canvas;
class Element;

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
    float left, top, right, bottom;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vector2 total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& r) const { return {r.min + Vector2{left, bottom}, r.max - Vector2{right, top}}; }
};

/// The rectangle of a node in a canvas. The node's position is the rectangle's pivot, so under a canvas
/// `node().position()` is a point on the screen, in pixels, and may be set as one. A new rectangle fills its parent.
class RectTransform final : public Component {
public:
    /// The node's rectangle, which is added if it has none.
    static RectTransform& Of(Node& node);
    RectTransform& AddChild(std::string name) { return Of(node().AddChild(std::move(name))); }
    /// Null at the top of a canvas.
    RectTransform* parent() const;
    /// Moves under `newParent` with the same anchors and offsets, upright and at scale 1.
    void SetParent(Node& newParent);

    /// Shares of the parent's rectangle. Along an axis on which they differ it stretches with the parent.
    Vector2 anchorMin() const { return anchors.min; }
    Vector2 anchorMax() const { return anchors.max; }
    bool Stretches(int axis) const { return anchors.min[axis] != anchors.max[axis]; }
    /// Keeps `anchoredPosition` and `sizeDelta`, as `SetPivot` does.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(Vector2 point) { SetAnchors(point, point); }
    Vector2 pivot() const { return pivotShare; }
    void SetPivot(Vector2 share);

    /// Of the pivot, from its anchors.
    Vector2 anchoredPosition() const { return Vector2{node().localPosition()} - reference; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the space between its anchors.
    Vector2 sizeDelta() const { return extra; }
    void SetSizeDelta(Vector2 delta);
    Vector2 size() const { return currentSize; }
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan().size()); }
    void SetWidth(float width) { SetSize({width, currentSize.y}); }
    void SetHeight(float height) { SetSize({currentSize.x, height}); }
    /// How far each edge lies inside its anchor.
    Insets insets() const;
    void SetInsets(Insets insets);
    /// Covers `area`, given in the parent's own space.
    void Place(const Rect& area);

    /// In its own space, around the pivot.
    Rect rect() const { return {-pivotShare * currentSize, (1.0f - pivotShare) * currentSize}; }
    /// The upright box around it, in screen pixels.
    Rect worldRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;
    Vector2 ToLocal(Vector2 screenPoint) const { return node().ToLocal({screenPoint, 0}); }

    /// Runs every layout at and below it now. The interface does so by itself at the end of each frame.
    void LayOut();

    /// Those on its node, switched off ones too. An entry is null once its element is removed.
    std::span<const Ref<Element>> elements();
    /// It carries a canvas that is switched off, so nothing at or below it is drawn or hit.
    bool hidden();

    /// The point of the rectangle that stays put when its size is set; the pivot if there is none.
    std::optional<Vector2> growsFrom;
    bool ignoresLayout = false;  ///< Its parent's layout leaves it alone.
    bool keepsPlace = false;     ///< Its parent's layout holds its place while its node is inactive.

private:
    void OnEnabled() override { FollowParent(); }
    void OnReparented() override { FollowParent(); }

    /// Takes up a new parent without moving.
    void FollowParent();
    /// In the parent's space.
    Rect AnchorSpan() const;
    /// Works out position and size again from the anchors, for it and whatever is anchored in it.
    void Apply(Vector2 anchored, bool rectChanged = false);

    Rect anchors{{0, 0}, {1, 1}};
    Vector2 pivotShare{0.5f}, extra;
    Vector2 reference;  ///< Where the pivot would be with no offset, in the parent's space.
    Vector2 currentSize;
    Ref<Node> knownParent;

    std::vector<Ref<Element>> knownElements;
    Ref<Canvas> ownCanvas;
    unsigned knownComponents = 0;
};
