/*
 * Animates a dummy through poses computed from time, and shows a line of speech with each gesture.
 * The constructor fills the animator with a looping idle state and one state and trigger per
 * gesture. Entering a gesture runs `Say`, which picks the text and enables the component. While a
 * state plays, its pose goes through `Show`, which blends it in and moves the limbs. `OnLateFrame`
 * places and fades the text, and switches the component off again once the animator is back in
 * idle.
 */
#include "content/dummies/DummyActor.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/DamagableHuman.h"
#include "gameplay/level/Layers.h"
#include "ui/kit/Theme.h"

namespace {

using Pose = DummyActor::Pose;
using enum DummyActor::Limb;

constexpr float idleSeconds = 4, talkSeconds = 2.4f, fadeSeconds = 0.25f;
constexpr int linesPerGesture = 3;

// Runs from -1 to 1 and repeats after `period` seconds: Swing(1, 4) is 1 and Swing(3, 4) is -1.
float Swing(float seconds, float period) {
    return std::sin(seconds / period * 2 * pi);
}

/// Raises both arms sideways, and bends the elbows further the same way.
void Spread(Pose& pose, float shoulder, float elbow) {
    pose.turns[leftArm].z = shoulder;
    pose.turns[leftForearm].z = elbow;
    pose.turns[rightArm].z = -shoulder;
    pose.turns[rightForearm].z = -elbow;
}

Pose Idle(float t) {
    Pose pose;
    // The periods of 4 and 2 seconds both fit into `idleSeconds`, so the loop closes without a
    // jump, whatever phase is added to the time.
    const float sway = Swing(t, idleSeconds), breath = Swing(t, idleSeconds / 2);
    pose.turns[torso] = {0, 6 * sway, 2 * sway};
    pose.turns[head] = {3 * breath, 18 * Swing(t + 0.5f, idleSeconds), -4 * sway};
    // The legs hang from the torso, so the -2 * sway takes back its lean and keeps them from
    // swinging with it.
    pose.turns[leftLeg].z = 3 - 2 * sway;
    pose.turns[rightLeg].z = -3 - 2 * sway;
    Spread(pose, 14 + 4 * breath, -8);
    pose.turns[leftForearm].x = pose.turns[rightForearm].x = 20;
    return pose;
}

Pose Wave(float t) {
    Pose pose = Idle(t);
    // Whole turns are assigned here, which drops what the idle pose gave these limbs. The others
    // go on idling.
    pose.turns[head] = {0, 0, -10};
    pose.turns[rightArm] = {0, 0, -125};
    pose.turns[rightForearm] = {0, 0, -30 + 32 * Swing(t, 0.48f)};
    return pose;
}

Pose Panic(float t) {
    Pose pose;
    Spread(pose, 128 + 14 * Swing(t, 0.4f), 24 + 16 * Swing(t + 0.1f, 0.4f));
    pose.turns[head].y = 24 * Swing(t, 0.8f);
    // The absolute value makes two hops in each 0.8 seconds, up to 1.8 units high. The legs spread
    // with them, by 9 * 1.8 = 16.2 degrees at the top.
    pose.hop = 1.8f * std::abs(Swing(t, 0.8f));
    pose.turns[leftLeg].z = 9 * pose.hop;
    pose.turns[rightLeg].z = -9 * pose.hop;
    return pose;
}

Pose Shrug(float t) {
    Pose pose = Idle(t);
    // Zero at the start, middle and end of the gesture, with peaks at 0.6 and 1.8 seconds, which
    // makes two shrugs.
    const float lift = std::abs(Swing(t, talkSeconds));
    Spread(pose, 28 + 16 * lift, 70 + 22 * lift);
    pose.turns[head] = {0, 0, 14 * Swing(t, talkSeconds)};
    return pose;
}

Pose Taunt(float t) {
    Pose pose;
    const float wiggle = Swing(t, 0.6f);
    Spread(pose, 52, -100);
    pose.turns[torso] = {0, 14 * wiggle, 9 * wiggle};
    pose.turns[head].z = -14 * wiggle;
    pose.turns[leftLeg].z = 8 - 9 * wiggle;
    pose.turns[rightLeg].z = -8 - 9 * wiggle;
    return pose;
}

// The order ties the poses to the texts and triggers: entry 0 goes with "talk1" and the lines of
// dummy_talk1.
constexpr Pose (*gestures[DamagableHuman::talkCount])(float) = {Wave, Panic, Shrug, Taunt};

const std::string& Line(int gesture, int index) {
    // Gestures count from 1 in the keys and lines from 0: gesture 1 with index 5 gives
    // "dummy_talk2_2". The index may grow without end.
    return Localization::Instance->Translate(fmt::format("dummy_talk{}_{}", gesture + 1, index % linesPerGesture));
}

}  // namespace

DummyActor::DummyActor(Animator& animator, const Limbs& limbs, WorldText& speech, float phase)
    : animator(animator), limbs(limbs), speech(speech), linesSaid(int(phase)) {
    // The resting positions, read before any pose has moved a limb. `Show` adds the hop to these,
    // so that it cannot pile up from frame to frame.
    for (int limb = 0; limb < limbCount; ++limb) joints[limb] = limbs[limb]->localPosition();
    speech.SetEnabled(false);
    speech.canvasUnits = speech.keepsClear = true;

    animator.AddState({.name = "talk_idle",
                       .duration = idleSeconds,
                       .pose = [this, phase](float t) { Show(Idle(t + phase)); },
                       .loop = true,
                       .fade = fadeSeconds,
                       .onEnter = [this] { fadeFrom = shown; }});
    for (int i = 0; i < DamagableHuman::talkCount; ++i) {
        const std::string name = fmt::format("talk{}", i + 1);
        animator.AddState({.name = name,
                           .duration = talkSeconds,
                           .pose = [this, i](float t) { Show(gestures[i](t)); },
                           .next = "talk_idle",
                           .fade = fadeSeconds,
                           .onEnter = [this, i] { Say(i); }});
        animator.AddTrigger(name, name);
        for (int line = 0; line < linesPerGesture; ++line) speech.Prepare(Line(i, line));
    }
}

void DummyActor::Show(const Pose& pose) {
    // The blend starts from the figure as it stood when the state began, not from the previous
    // state's pose. A gesture that is cut short by another therefore goes on without a jump.
    const float blend = Ease::InOut(animator.blend());
    shown.hop = Lerp(fadeFrom.hop, pose.hop, blend);
    for (int limb = 0; limb < limbCount; ++limb) {
        shown.turns[limb] = Lerp(fadeFrom.turns[limb], pose.turns[limb], blend);
        // Only the torso is lifted, as the other limbs hang from it and follow.
        limbs[limb]->SetLocalPosition(joints[limb] + Axis::up * (limb == torso ? shown.hop : 0));
        limbs[limb]->SetLocalRotation(Euler(shown.turns[limb]));
    }
}

void DummyActor::Say(int gesture) {
    // Copied before the new gesture's first pose overwrites `shown`.
    fadeFrom = shown;
    speech.SetText(Line(gesture, linesSaid++));
    SetEnabled(true);
}

void DummyActor::OnLateFrame() {
    const Camera* camera = Camera::main();
    if (!camera || !animator.enabled() || animator.state() == "talk_idle") return SetEnabled(false);

    // Text is drawn over everything, so it must not show while the speaker is behind a wall.
    const Vector3 eye = camera->node().position(), sight = limbs[head]->position() - eye;
    // Halfway through the state, 0.5 * 2.4 gives 1.2 seconds.
    const float distance = glm::length(sight), seconds = animator.normalizedTime() * talkSeconds;
    speech.SetEnabled(!Physics::Instance->Raycast({eye, sight}, distance, Layers::maskObject));
    // Taking the camera's rotation keeps the text parallel to the screen.
    speech.node().SetRotation(camera->node().rotation());
    // It pops in, but never past the size of the interface's body text, however near the camera it is.
    speech.fontSize = Style::body.size * std::min(1.0f, Ease::OutBack(Clamp01(seconds / fadeSeconds)));
    // Opaque until 2.4 - 0.25 = 2.15 seconds, then fading to nothing at 2.4. The outline has to
    // fade too, or it would be left standing alone.
    speech.color.a = speech.outlineColor.a = Clamp01((talkSeconds - seconds) / fadeSeconds);
}

void DummyActor::OnDisabled() {
    speech.SetEnabled(false);
}
