/*
 * Moves a node's picture by changing the draw list's transform and opacity as it is drawn.
 * `Affect` first decides whether the movement starts anew, then works out the pose from the time
 * since `Play`, less the delay. It must run in every frame on show, since a gap in the frame count
 * is how it notices a new showing.
 */
#include "ui/kit/Motion.h"

#include "engine/anim/Easing.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

float PopScale(float seconds) {
    // The peak of 1.06 comes after 0.168 of the 0.28 seconds.
    constexpr float peak = 0.6f;
    const float t = seconds / popSeconds;
    return t < peak ? Lerp(0.7f, 1.06f, Ease::Out(t / peak)) : Lerp(1.06f, 1.0f, Ease::InOut((t - peak) / (1 - peak)));
}

void Motion::Play() {
    startedAt = Time::unscaledTime();
}

void Motion::Affect(DrawList& list) {
    const bool cameOnShow = Time::frameCount() > std::exchange(lastFrame, Time::frameCount()) + 1;
    if (kind != bump && kind != shake && cameOnShow) Play();
    if (const auto* label = kind == bump ? node().Get<Label>() : nullptr) {
        // The revision is stored before `cameOnShow` is tested, so a text that changed out of
        // sight causes no late bump.
        if (std::exchange(seenText, label->revision()) != label->revision() && !cameOnShow) Play();
    }

    const float t = float(Time::unscaledTime() - startedAt) - delay;
    const auto wave = [t](float period) { return std::sin(t / period * 2 * pi); };
    float scale = 1, degrees = 0, lift = 0, sway = 0;
    switch (kind) {
    case pulse: scale += 0.18f * Ease::Hump(Repeat(t, 1.6f) / 0.4f); break;
    case breathe: scale += 0.015f * (1 + wave(1.4f)); break;
    case bob: lift = 10 * wave(2); break;
    case wiggle: degrees = 8 * wave(0.18f) * Ease::Hump(Repeat(t, 1.6f) / 0.55f); break;
    case spin: degrees = -360 * Repeat(t, 1); break;
    case bump: scale += 0.15f * Ease::Hump(t / 0.18f); break;
    case shake: sway = t < shakeSeconds ? shakeReach * std::sin(t / shakeSeconds * 4 * pi) : 0; break;
    case pop:
        scale = PopScale(t);
        list.state.alpha *= Clamp01(t / 0.08f);
        break;
    }
    const Vector2 center = rect().rect().center();
    // Read from the last factor up: the centre goes to the origin, is turned and scaled there, and
    // goes back with the sway and lift.
    list.state.transform = list.state.transform *
                           Transform2D::From(center + Vector2{sway, lift}, degrees, Vector2{scale}) *
                           Transform2D::From(-center);
}
