/*
 * Asks a source for the seconds left and writes them to the label beside it. Arrange adds up the
 * time passed and leaves the writing to Redraw.
 */
#include "ui/frame/CountdownLabel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberFormat.h"
#include "ui/frame/LocConstants.h"

CountdownLabel& CountdownLabel::On(Node& node) {
    return node.GetInChildren<Label>(Inactive::include)->node().Add<CountdownLabel>();
}

void CountdownLabel::Follow(TimerType timer, std::string prefix) {
    Follow([timer] { return TimeManager::Instance->VerifyTimer(timer, true); }, std::move(prefix));
}

void CountdownLabel::Follow(std::function<float()> secondsLeft, std::string prefix) {
    source = std::move(secondsLeft);
    prefixText = std::move(prefix);
    Redraw();
}

void CountdownLabel::Arrange() {
    // The gap is 0 for a second call in the same frame, which must not count its time twice. Above
    // 1, frames were missed and the text may be stale, so it is written without waiting for the
    // full second.
    const int64_t framesPassed = Time::frameCount() - std::exchange(lastFrame, Time::frameCount());
    if (!source || framesPassed == 0) return;
    timerRefresh += TimeManager::UnscaledDeltaTime();
    if (timerRefresh >= timerRefreshDelay || framesPassed > 1) Redraw();
}

void CountdownLabel::Redraw() {
    timerRefresh = 0;
    const float left = source();
    Label& label = *node().Get<Label>();
    label.SetText(prefixText + (left < 0 ? LocConstants::Offline() : NumberFormat::FormatClock(left)));
    // Read once, before the offline sign can take its place; a label without an icon gets no sign.
    if (!onlineIcon) onlineIcon = label.icon();
    const Sprite icon = *onlineIcon && left < 0 ? Sprite::Named("offline") : *onlineIcon;
    if (!(label.icon() == icon)) label.SetIcon(icon);
}
