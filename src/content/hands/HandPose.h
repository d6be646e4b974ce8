#pragma once

#include "content/hands/HandShape.h"

/// Where a hand is and how it grips. It is always drawn up as the right hand; the left one mirrors it.
struct HandPose {
    /// Half the height of the space in which poses are given. It is the view of a 9:16 screen.
    static constexpr float halfHeight = 10, halfWidth = halfHeight * 9 / 16;

    HandPose Moved(Vector3 by, Vector3 turn = {}) const { return {shape, position + by, degrees + turn, spread}; }
    HandPose With(const HandShape& grip) const { return {grip, position, degrees, spread}; }
    HandPose Mixed(const HandPose& to, float share) const {
        return {shape.Mixed(to.shape, share), glm::mix(position, to.position, share),
                glm::mix(degrees, to.degrees, share), Lerp(spread, to.spread, share)};
    }

    HandShape shape;
    Vector3 position;  ///< Of what it holds, from the middle of the screen.
    Vector3 degrees;   ///< From facing the eye.
    float spread = 1;  ///< 1 moves out with the edge of a wider screen, 0 stays by the middle.
};
