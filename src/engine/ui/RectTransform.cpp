/*
 * Keeps a node's position and size in step with its parent's rectangle. Setters change the
 * anchors, pivot, offset or size and end in Apply, which works out `reference` and the size and
 * passes a change on to the children. The offset is not stored but read as position less
 * `reference`, so it must be taken before either changes. LayOut runs the elements' Arrange over
 * the tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace {

/// Layouts place everything anew in each frame; rounding errors smaller than this must not count as movement.
constexpr float tolerance = 1e-3f;

bool Differs(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance;
}

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    if (auto* existing = node.Get<RectTransform>()) return *existing;
    auto& added = node.Add<RectTransform>();
    added.FollowParent();
    added.Apply({});
    return added;
}

RectTransform* RectTransform::parent() const {
    return node().parent() ? node().parent()->Get<RectTransform>() : nullptr;
}

void RectTransform::SetParent(Node& newParent) {
    const Vector2 anchored = anchoredPosition();
    node().SetParent(&newParent, false);
    node().SetLocalRotation({});
    node().SetLocalScale(1);
    FollowParent();
    Apply(anchored);
}

// Turns the present position into an offset from the new parent's anchors; a repeated call for the
// same parent changes nothing.
void RectTransform::FollowParent() {
    if (knownParent == node().parent()) return;
    knownParent = node().parent();
    const Rect span = AnchorSpan();
    Apply(Vector2{node().localPosition()} - (span.min + span.size() * pivotShare));
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* above = parent();
    const Rect area = above ? above->rect() : Rect{};
    return {area.min + area.size() * anchors.min, area.min + area.size() * anchors.max};
}

void RectTransform::Apply(Vector2 anchored, bool rectChanged) {
    const Rect span = AnchorSpan();
    reference = span.min + span.size() * pivotShare;
    if (Differs(reference + anchored, node().localPosition())) node().SetLocalPosition({reference + anchored, 0});
    // Children depend on this size and pivot alone, so a mere move stops here. A changed pivot
    // shifts the rectangle's edges without changing its size, hence `rectChanged`.
    if (!rectChanged && !Differs(span.size() + extra, currentSize)) return;

    currentSize = span.size() + extra;
    for (Node* child : node().children()) {
        if (auto* inner = child->Get<RectTransform>()) inner->Apply(inner->anchoredPosition());
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchors = {min, max};
    Apply(anchoredPosition());
}

void RectTransform::SetPivot(Vector2 share) {
    pivotShare = share;
    Apply(anchoredPosition(), true);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Apply(position);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    // With the pivot at 0.5 and `growsFrom` at 0, growing by 100 shifts the pivot by 50, so the
    // low edge stays put.
    const Vector2 shift = (pivotShare - growsFrom.value_or(pivotShare)) * (delta - extra);
    extra = delta;
    Apply(anchoredPosition() + shift);
}

Insets RectTransform::insets() const {
    const Vector2 low = anchoredPosition() - extra * pivotShare, high = low + extra;
    return {low.x, -high.y, -high.x, low.y};
}

void RectTransform::SetInsets(Insets insets) {
    extra = -insets.total();
    // With insets of 10 all round and a pivot of 0.5, `extra` is -20 and the offset is 10 - 10 =
    // 0.
    Apply(Vector2{insets.left, insets.bottom} + extra * pivotShare);
}

void RectTransform::Place(const Rect& area) {
    const Rect span = AnchorSpan();
    SetInsets({area.min.x - span.min.x, span.max.y - area.max.y, span.max.x - area.max.x, area.min.y - span.min.y});
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const auto [min, max] = rect();
    return {node().ToWorld({min, 0}), node().ToWorld({min.x, max.y, 0}), node().ToWorld({max, 0}),
            node().ToWorld({max.x, min.y, 0})};
}

Rect RectTransform::worldRect() const {
    const auto corners = worldCorners();
    Rect box{corners[0], corners[0]};
    for (Vector2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

std::span<const Ref<Element>> RectTransform::elements() {
    // The elements are gathered again only when components were added; hidden() relies on this to
    // refresh `ownCanvas`.
    if (knownComponents != node().componentsAdded()) {
        knownComponents = node().componentsAdded();
        const std::vector<Element*> found = node().GetAll<Element>();
        knownElements.assign(found.begin(), found.end());
        ownCanvas = node().Get<Canvas>();
    }
    return knownElements;
}

bool RectTransform::hidden() {
    elements();
    return ownCanvas && !ownCanvas->enabled();
}

void RectTransform::LayOut() {
    // Widths travel down the tree, and the sizes that contents ask for travel back up.
    const auto arrange = [this] {
        for (Element* element : elements()) {
            if (element && element->enabled()) element->Arrange();
        }
    };
    arrange();
    for (Node* child : node().children()) {
        if (child->active() && !Of(*child).hidden()) Of(*child).LayOut();
    }
    // The second run lets layouts take in the sizes their children have just set; a node without
    // children has none to wait for.
    if (!node().children().empty()) arrange();
}
