#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/data/BombType.h"

class Animator;
class MeshRenderer;

/// The states of both hands' animators. Each has a trigger of the same name.
namespace HandStates {

/// By `BombType`.
inline constexpr std::array<std::string_view, enumCount<BombType>> idle_names{
    "gen_idle", "black_idle", "ball_idle", "mul_idle", "rocket_idle", "bonus_idle", "barrel_idle"};
inline constexpr std::array<std::string_view, enumCount<BombType>> throw_names{
    "gen_throw", "black_throw", "ball_throw", "mul_throw", "rocket_throw", "bonus_throw", "barrel_throw"};
inline constexpr std::string_view hidden = "hidden", like = "like", press = "press", finish_it_idle = "finish_it_idle",
                                  finish_it_press = "finish_it_press";

}  // namespace HandStates

/// The first-person hands and all that they can hold, drawn by the hands' camera.
struct HandsRig {
    /// `root` is a child of that camera's node.
    static HandsRig Build(Node& root);

    Ref<Animator> detonatorHand, throwingHand;
    std::vector<Ref<MeshRenderer>> rends;  ///< The parts that wear the hand skin.

    /// By `BombType`.
    std::array<Ref<MeshRenderer>, enumCount<BombType>> rend_bombs;
    std::array<Ref<Node>, enumCount<BombType>> bombThrowTransforms;

    Ref<MeshRenderer> rend_detonator;        ///< Its node also has the collider that takes taps.
    Ref<Node> detonatorGrip, detonatorRest;  ///< Its place in the hand, and without the hand.
    Ref<MeshRenderer> rend_cannon;
    Ref<Node> finishButton, obj_helicopter;
    Ref<Node> floatTransform;  ///< What the hands trail behind.
};
