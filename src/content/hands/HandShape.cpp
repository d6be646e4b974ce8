/*
 * Defines the fixed grips as points for elbow, wrist, palm and four fingers, and blends one grip
 * into another. Small helpers lay fingers around a ball or a handle, and the remaining points are
 * placed by hand. All grips list their points in the same order, which is what lets Mixed pair
 * them up.
 */
#include "content/hands/HandShape.h"

namespace {

/// Where a finger lies on the held ball. Degrees: `around` from the side that faces the eye to the right, then `up`.
Vector3 OnBall(float around, float up) {
    // The point is a finger's centre line. At 0.24 off the ball it is less than a finger's radius
    // of about 0.3, so the finger presses in slightly and leaves no gap. OnBall(90, 0) gives
    // (1.54, 0, 0), the right side.
    return Euler({up, -around, 0}) * Vector3{0, 0, -HandShape::ballRadius - 0.24f};
}

/// Comes from behind a handle, round its left side and across its front.
HandShape::Finger Wrapped(float y, float reach) {
    // `y` is the height on the handle and `reach` the x at which the tip ends.
    return {{{0, y - 0.15f, 0.7f}, {-0.9f, y, 0.3f}, {-0.85f, y, -0.5f}, {reach, y - 0.08f, -0.74f}}};
}

HandShape Fist(HandShape::Finger thumb) {
    // The rows lie about 0.63 apart, close to two finger radii, so neighbours just touch.
    return {.elbow = {0.9f, -9, -1.2f},
            .wrist = {0.55f, -2.45f, 0},
            .palm = {0.55f, -1.45f, 0.12f},
            .fingers = {thumb, Wrapped(-0.25f, -0.2f), Wrapped(-0.88f, -0.1f), Wrapped(-1.5f, -0.15f)}};
}

}  // namespace

// The knuckles are given outright because they sit at the palm, off the ball. The thumb runs round
// to the left and the other fingers climb on the right, which leaves the ball's front open.
const HandShape HandShape::cradle{
    .elbow = {3.4f, -8.6f, -1.6f},
    .wrist = {1.15f, -2.45f, -0.55f},
    .palm = {0.75f, -1.4f, -0.55f},
    .fingers = {{{{{0.45f, -1.75f, -0.85f}, OnBall(-22, -52), OnBall(-50, -35), OnBall(-60, -12)}},
                 {{{0.7f, -1.25f, -0.95f}, OnBall(41, -30), OnBall(38, -16), OnBall(31, -5)}},
                 {{{1.1f, -1.15f, -0.65f}, OnBall(66, -20), OnBall(63, 0), OnBall(54, 17)}},
                 {{{1.3f, -1.15f, -0.2f}, OnBall(94, -16), OnBall(94, 10), OnBall(82, 34)}}}}};

// The wrist is the same as in `cradle`, so blending between them opens the fingers without
// shifting the wrist. The tips end at a positive z, pointing away from the eye after the throw.
const HandShape HandShape::release{
    .elbow = {3.8f, -8.4f, -4},
    .wrist = {1.15f, -2.45f, -0.55f},
    .palm = {0.75f, -1.3f, -0.4f},
    .fingers = {{{{{0.45f, -1.7f, -0.5f}, {-0.3f, -1.55f, -0.3f}, {-0.85f, -1.3f, -0.1f}, {-1.3f, -0.95f, 0.1f}}},
                 {{{0.2f, -0.9f, -0.4f}, {-0.1f, -0.3f, -0.35f}, {-0.35f, 0.2f, -0.15f}, {-0.55f, 0.6f, 0.2f}}},
                 {{{0.7f, -0.7f, -0.45f}, {0.6f, 0, -0.4f}, {0.52f, 0.55f, -0.2f}, {0.45f, 1, 0.2f}}},
                 {{{1.2f, -0.8f, -0.35f}, {1.35f, -0.2f, -0.3f}, {1.45f, 0.25f, -0.1f}, {1.5f, 0.6f, 0.2f}}}}}};

const HandShape HandShape::handle =
    Fist({{{0.85f, -1.6f, -0.25f}, {1.15f, -0.85f, -0.45f}, {1.1f, -0.15f, -0.7f}, {0.85f, 0.35f, -0.95f}}});
// Differs from `handle` in the thumb alone, so blending the two moves nothing else. Halfway, the
// tip is at (0.525, 0.385, -0.875).
const HandShape HandShape::handlePressed =
    Fist({{{0.85f, -1.6f, -0.25f}, {1.05f, -0.75f, -0.55f}, {0.75f, 0, -0.95f}, {0.2f, 0.42f, -0.8f}}});

// The curled fingers use nearly the rows of Fist, while the thumb rises from y -0.5 to 1.45.
const HandShape HandShape::thumbsUp{
    .elbow = {4.6f, -7.5f, -1.2f},
    .wrist = {1.25f, -1.75f, 0.2f},
    .palm = {0.4f, -0.75f, 0.2f},
    .fingers = {{{{{0.55f, -0.5f, -0.05f}, {0.25f, 0.3f, -0.1f}, {0.15f, 0.9f, -0.1f}, {0.3f, 1.45f, -0.1f}}},
                 Wrapped(-0.2f, 0.05f),
                 Wrapped(-0.83f, 0.15f),
                 Wrapped(-1.45f, 0.05f)}}};

// With the tip at the origin, a pose's position is the very point that is touched. The other
// fingers curl back and end well to the right.
const HandShape HandShape::pointing{
    .elbow = {7.5f, -5.5f, -3},
    .wrist = {3.1f, -0.2f, -0.7f},
    .palm = {2.15f, 0.65f, -0.5f},
    .fingers = {{{{{2.2f, 0.15f, -0.85f}, {1.75f, -0.15f, -1.05f}, {1.4f, -0.3f, -1.05f}, {1.1f, -0.35f, -0.9f}}},
                 {{{1.7f, 1, -0.7f}, {0.95f, 1.15f, -0.5f}, {0.35f, 0.8f, -0.2f}, {0, 0.25f, 0}}},
                 {{{1.9f, 1.2f, -0.2f}, {1.35f, 1.4f, 0.15f}, {1.1f, 0.8f, 0.35f}, {1.4f, 0.3f, 0.2f}}},
                 {{{2.3f, 1.1f, 0.1f}, {1.95f, 1.35f, 0.55f}, {1.7f, 0.8f, 0.8f}, {1.9f, 0.3f, 0.6f}}}}}};

// The tips bend left and towards the eye, round the near side of the object.
const HandShape HandShape::clasp{
    .elbow = {5, -7.6f, -1.6f},
    .wrist = {1.2f, -1.8f, -0.6f},
    .palm = {0.6f, -0.8f, -0.5f},
    .fingers = {{{{{0.5f, -1.25f, -0.8f}, {-0.05f, -1.3f, -1.15f}, {-0.5f, -1.2f, -1.45f}, {-0.9f, -1.05f, -1.65f}}},
                 {{{0.2f, -0.55f, -0.85f}, {-0.05f, -0.15f, -1.1f}, {-0.35f, 0.1f, -1.35f}, {-0.7f, 0.25f, -1.55f}}},
                 {{{0.55f, -0.2f, -0.6f}, {0.4f, 0.35f, -0.75f}, {0.1f, 0.7f, -0.95f}, {-0.25f, 0.9f, -1.2f}}},
                 {{{0.85f, -0.2f, -0.1f}, {0.8f, 0.5f, -0.1f}, {0.55f, 1, -0.25f}, {0.2f, 1.35f, -0.5f}}}}}};

HandShape HandShape::Mixed(const HandShape& to, float share) const {
    // The fingers are not set here; the loops below fill every point.
    HandShape mixed{Lerp(elbow, to.elbow, share), Lerp(wrist, to.wrist, share), Lerp(palm, to.palm, share)};
    for (size_t finger = 0; finger < fingers.size(); ++finger) {
        for (size_t i = 0; i < fingers[finger].size(); ++i) {
            // Each point travels in a straight line, so a finger between two grips need not lie on
            // either one's curve.
            mixed.fingers[finger][i] = Lerp(fingers[finger][i], to.fingers[finger][i], share);
        }
    }
    return mixed;
}
