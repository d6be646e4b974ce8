#pragma once

#include "engine/scene/Component.h"

#include <string>

/// One named animation.
struct AnimatorState {
    std::string name;
    float duration = 0;  ///< Seconds.
    /// Poses the objects for a moment of the clip, from 0 to `duration`.
    std::function<void(float seconds)> pose;
    bool loop = false;
    std::string next;  ///< The state that follows when this one ends; none holds the last pose.
    float fade = 0;    ///< Seconds that the transition into this state lasts; see `Animator::blend`.
    std::function<void()> onEnter, onEnd;
};

/// Plays one state at a time. It stands still while it is switched off.
class Animator : public Component {
public:
    bool unscaledTime = false;
    float speed = 1;

    /// Replaces a state of the same name. Not from inside a state's own callbacks.
    Animator& AddState(AnimatorState state);
    /// Setting `trigger` leads to the state `to`: from the state `from`, or from any when that is empty.
    Animator& AddTrigger(std::string trigger, std::string to, std::string from = {});

    /// Starts a state at a share of its length and poses it at once. An unknown name is logged.
    void Play(std::string_view name, float normalizedTime = 0);
    /// Stays set until a frame finds a transition for it.
    void SetTrigger(std::string_view trigger);
    void ResetTriggers();

    /// Empty before the first `Play`.
    std::string_view state() const { return current < 0 ? std::string_view{} : states[current].name; }
    float normalizedTime() const;
    /// False once a state that does not loop has ended.
    bool playing() const { return isPlaying; }
    /// How far the transition into the current state has come, 0..1. A pose function mixes with this from the pose
    /// that its `onEnter` found.
    float blend() const;
    bool inTransition() const { return blend() < 1; }

private:
    struct Transition {
        std::string trigger, to, from;
        bool set = false;
    };

    void OnFrame() override;
    void FollowTrigger();
    void Pose();

    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
    int current = -1;
    float elapsed = 0;
    bool isPlaying = false;
};
