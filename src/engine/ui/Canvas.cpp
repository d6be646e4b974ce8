/*
 * Scales an outermost canvas so that its units stay close to the reference size in any window, and
 * keeps it in the interface's list while it is enabled. Fitting is repeated at each layout, so a
 * resized window needs no event. A canvas with a parent rectangle is neither fitted nor listed.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Interface.h"

Canvas& Canvas::AddTo(Node& node, int sortOrder) {
    RectTransform::Of(node);
    auto& canvas = node.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.FitToWindow();
    return canvas;
}

float Canvas::MatchFor(Vector2Int screenSize) {
    constexpr float widestPhone = 0.7f;
    return float(screenSize.x) / float(screenSize.y) > widestPhone ? 1 : 0;
}

float Canvas::ScaleFor(Vector2 screenSize) {
    const Vector2 ratio = glm::max(screenSize, 1.0f) / referenceSize;
    return MatchFor(Vector2Int(glm::max(screenSize, 1.0f))) > 0 ? ratio.y : ratio.x;
}

void Canvas::SetMatch(float value) {
    // Noting what suits the present window keeps the fit below from replacing the new value at
    // once.
    suitedMatch = MatchFor(Platform::Instance->screenSize());
    matchShare = value;
    FitToWindow();
}

void Canvas::BringToFront() {
    rank = ++Interface::Instance->lastRank;
}

void Canvas::OnCreated() {
    BringToFront();
    FitToWindow();
}

void Canvas::OnEnabled() {
    FitToWindow();
    if (!rect().parent()) Interface::Instance->canvases.push_back(this);
}

void Canvas::OnDisabled() {
    std::erase(Interface::Instance->canvases, this);
}

void Canvas::FitToWindow() {
    if (rect().parent()) return;
    const Vector2Int pixels = glm::max(Platform::Instance->screenSize(), 1);
    // `suitedMatch` starts at -1, which suits no window, so the first fit picks a match by itself.
    if (MatchFor(pixels) != suitedMatch) matchShare = suitedMatch = MatchFor(pixels);

    const Vector2 ratio = Vector2{pixels} / referenceSize;
    // A match of 0 leaves only the width's ratio, 1 only the height's. At 0, a window of 540 by
    // 1920 has a scale of 0.5 and measures 1080 by 3840 units.
    const float scale = std::pow(ratio.x, 1 - matchShare) * std::pow(ratio.y, matchShare);
    if (node().localScale().x != scale) node().SetLocalScale(scale);
    rect().SetSizeDelta(Vector2{pixels} / scale);
    rect().SetAnchoredPosition(Vector2{pixels} * 0.5f);
}
