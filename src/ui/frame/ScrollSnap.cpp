/*
 * Works out once where the content must stand, then moves it there over several frames. `SnapTo`
 * stores that position and enables the component; `OnFrame` does the moving and disables it on
 * arrival or when a drag starts. `JumpTo` uses the same calculation and finishes within the call.
 */
#include "ui/frame/ScrollSnap.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float targetRise = 3, lerpChase = 5;  ///< Per second.

void MoveContent(ScrollView& scroll, float y) {
    scroll.content->SetAnchoredPosition({scroll.content->anchoredPosition().x, y});
}

}  // namespace

void ScrollSnap::SnapTo(const RectTransform& target, float fromTop) {
    ScrollView& scroll = *node().Get<ScrollView>();
    RectTransform& view = scroll.rect();
    view.LayOut();
    auto heightInView = [&](const Node& item, float y) { return view.ToLocal(item.ToWorld({0, y, 0})).y; };
    const Rect content = scroll.content->rect();
    const float toTop = view.rect().max.y - heightInView(scroll.content->node(), content.max.y);
    const float toBottom = view.rect().min.y - heightInView(scroll.content->node(), content.min.y);
    const float wanted = view.rect().max.y - fromTop - heightInView(target.node(), 0);
    // A 300-unit list at the top of a 500-unit view gives `toTop` 0 and `toBottom` -200. The `max`
    // then makes both limits 0, which keeps the list at the top and the range valid for `clamp`.
    snapTarPos = scroll.content->anchoredPosition().y + std::clamp(wanted, toTop, std::max(toTop, toBottom));
    snapLerp = snapLerpTar = 0;
    scroll.StopMovement();
    SetEnabled(true);
}

void ScrollSnap::JumpTo(const RectTransform& target, float fromTop) {
    SnapTo(target, fromTop);
    MoveContent(*node().Get<ScrollView>(), snapTarPos);
    Stop();
}

void ScrollSnap::OnFrame() {
    ScrollView& scroll = *node().Get<ScrollView>();
    if (scroll.isDragging()) return Stop();
    const float dt = Time::unscaledDeltaTime();
    // The step factor grows from 0, so the glide starts gently.
    snapLerpTar += targetRise * dt;
    snapLerp = Lerp(snapLerp, snapLerpTar, lerpChase * dt);
    MoveContent(scroll, Lerp(scroll.content->anchoredPosition().y, snapTarPos, snapLerp));
    if (snapLerp >= 1) Stop();
}
