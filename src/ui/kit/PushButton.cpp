/*
 * Turns the times of press and release into one squash amount that shapes the button on every
 * draw. OnPress and OnRelease only store times and state, and Squash works out the amount from
 * them. Affect scales, sways and shades by it, and Paint moves the plate's lip by it. A refused
 * press sets only the shake's time, so it starts no squash.
 */
#include "ui/kit/PushButton.h"

#include "engine/anim/Easing.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "ui/kit/Motion.h"
#include "ui/kit/Plate.h"

namespace {

constexpr float pressSeconds = 0.06f, springSeconds = 0.18f;
constexpr float pressedLip = 4, pressedShade = 0.92f;
const Vector2 pressedScale{1.04f, 0.88f};

}  // namespace

PushButton::PushButton(Role role, std::function<void()> onClick) : Button(std::move(onClick)), role(role) {
    minTapSize = Theme::minTap;
}

void PushButton::OnPress(Vector2) {
    isDown = interactable();
    (isDown ? changedAt : shakenAt) = Time::unscaledTime();
}

void PushButton::OnRelease() {
    if (!isDown) return;
    // Read before isDown and changedAt change, so a tap let go after 0.03 s springs back from 0.5,
    // not from 1.
    releasedFrom = Squash();
    isDown = false;
    changedAt = Time::unscaledTime();
}

float PushButton::Squash() const {
    const float since = float(Time::unscaledTime() - changedAt);
    return isDown ? Clamp01(since / pressSeconds) : releasedFrom * (1 - Ease::OutBack(since / springSeconds));
}

void PushButton::Affect(DrawList& list) {
    const float shake = float(Time::unscaledTime() - shakenAt) / shakeSeconds, squash = Squash();
    if (shake >= 1 && squash == 0) return;

    // A large tile gives way no further than a button does.
    const Rect area = rect().rect();
    // A tile 760 wide gets 0.5 across, so it widens by 2% instead of 4%.
    const Vector2 give = glm::min(Vector2{Theme::buttonWidth, Theme::mainButtonHeight} / area.size(), 1.0f);
    const Vector2 scale = 1.0f + (pressedScale - 1.0f) * squash * give, foot{area.center().x, area.min.y};
    const Vector2 sway{shake < 1 ? shakeReach * std::sin(shake * 4 * pi) : 0, 0};
    // Adding foot - foot * scale keeps the middle of the bottom edge in place while the rest
    // scales.
    list.state.transform = list.state.transform * Transform2D::From(foot - foot * scale + sway, 0, scale);
    list.state.tint = list.state.tint.Shaded(Lerp(1.0f, pressedShade, squash));
}

void PushButton::Paint(DrawList& list) {
    if (role == Role::none) return;
    Plate plate = Plate::Of(greysOut && !interactable() ? Role::disabled : role, rect().size().y);
    if (round) plate = plate.Rounded();
    plate.lipHeight = Lerp(round ? Theme::thinLip : plate.lipHeight, pressedLip, Squash());
    plate.Draw(list, rect().rect());
}
