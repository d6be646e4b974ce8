#pragma once

#include "engine/core/Math.h"
#include "gameplay/level/GameData.h"

#include <array>

/// Constants that several parts of the gameplay share.
struct StaticValues {
    static Vector3 CameraIngameOffset() { return {0, 24, -50}; }
    /// For the finishing blast; further back when rings stand in front of the building.
    static Vector3 CameraIngameLookOffset() { return {0, 24, GameData::data->ActiveChanger ? -250 : -200}; }
    static inline const Vector3 CameraCannonOffset{0, 0, -145};
    /// Where pooled things wait while hidden.
    static inline const Vector3 ObjectHide{0, -2048, 0};

    /// The blast radius of each main bomb kind at legacy upgrade level 0, and at 99 and above.
    static constexpr float bombs_power[GameData::maxBombs][2] = {{16, 19}, {20, 23}, {27, 30}, {25, 28}, {25, 28}};
    /// The prices of locked skins, in coins.
    static constexpr std::array bombs_unlock{0, 130, 700, 1500, 3000};

    /// Where a breakable object looks for support, on level ground and on a slope.
    static inline const std::array<Vector3, 9> RaycastDirections{
        {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {0, -1, 0}}};
    static inline const std::array<Vector3, 9> RaycastSlopeDirections{
        {{-1, -1, 0}, {1, -1, 0}, {0, -1, -1}, {0, -1, 1}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}};
};
