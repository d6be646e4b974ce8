#pragma once

#include "engine/core/Math.h"

#include <array>

/// A grip, drawn as a right hand around what it holds, which lies at the origin: x right, y up, z away from the eye.
struct HandShape {
    using Finger = std::array<Vector3, 4>;  ///< From the knuckle to the tip.

    /// Around a ball of `ballRadius`, and the same letting go of it.
    static const HandShape cradle, release;
    /// Around an upright handle, with the thumb raised and with it pressing.
    static const HandShape handle, handlePressed;
    static const HandShape thumbsUp;
    /// The tip of the first finger is at the origin.
    static const HandShape pointing;
    /// Flat against the right side of something large.
    static const HandShape clasp;
    static constexpr float ballRadius = 1.3f;

    HandShape Mixed(const HandShape& to, float share) const;
    bool operator==(const HandShape&) const = default;

    Vector3 elbow, wrist, palm;
    std::array<Finger, 4> fingers;  ///< The thumb first.
};
