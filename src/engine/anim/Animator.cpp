/*
 * Plays named clips as a small state machine. Each frame first follows a set trigger, then
 * advances the current clip and poses it; a clip that ends calls onEnd and hands over to its
 * `next`. Triggers and `next` both enter a state through Play, which sets the index into `states`
 * that the other methods read.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

Animator& Animator::AddState(AnimatorState state) {
    const auto old = std::ranges::find(states, state.name, &AnimatorState::name);
    (old == states.end() ? states.emplace_back() : *old) = std::move(state);
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string to, std::string from) {
    transitions.push_back({std::move(trigger), std::move(to), std::move(from)});
    return *this;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end()) return Log::Error("{} has no animation \"{}\"", node().path(), name);
    current = int(found - states.begin());
    elapsed = normalizedTime * found->duration;
    isPlaying = true;
    if (found->onEnter) found->onEnter();
    Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    for (Transition& transition : transitions) transition.set |= transition.trigger == trigger;
}

void Animator::ResetTriggers() {
    for (Transition& transition : transitions) transition.set = false;
}

float Animator::normalizedTime() const {
    // Before the first Play, or for a clip without length, this reads as finished, which also
    // avoids dividing by zero.
    return current < 0 || states[current].duration <= 0 ? 1 : elapsed / states[current].duration;
}

float Animator::blend() const {
    return current < 0 || !isPlaying || states[current].fade <= 0 ? 1 : Clamp01(elapsed / states[current].fade);
}

void Animator::FollowTrigger() {
    // The first fitting transition in the order of adding wins.
    const auto taken = std::ranges::find_if(
        transitions, [&](const Transition& t) { return t.set && (t.from.empty() || t.from == state()); });
    if (taken == transitions.end()) return;
    // Every transition with this trigger is cleared, so one setting causes one change of state.
    for (Transition& transition : transitions) transition.set &= transition.trigger != taken->trigger;
    Play(taken->to);
}

void Animator::Pose() {
    const AnimatorState& clip = states[current];
    if (!clip.pose) return;
    // With a duration of 2 and 5 seconds elapsed, a looping clip is posed at 1 and any other at
    // its end, 2.
    clip.pose(clip.loop && clip.duration > 0 ? Repeat(elapsed, clip.duration) : std::min(elapsed, clip.duration));
}

void Animator::OnFrame() {
    FollowTrigger();
    if (!isPlaying) return;
    const AnimatorState& clip = states[current];
    elapsed += speed * (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    isPlaying = clip.loop || elapsed < clip.duration;
    Pose();
    if (isPlaying) return;
    if (clip.onEnd) clip.onEnd();
    // onEnd may have called Play, which sets isPlaying again; `next` must not override that
    // choice.
    if (!isPlaying && !clip.next.empty()) Play(clip.next);
}
