#pragma once

class Node;

/// The growing shake of a chest or a tile just before it opens.
class Rattle {
public:
    void Start();
    bool running() const { return isOpening; }
    /// One frame, on the scale of `target`. True in the frame in which it ends.
    bool Step(Node& target);

private:
    static constexpr float seconds = 0.25f;
    static constexpr float growth = 0.075f;  ///< Of `scaleFactor`, per second.

    bool isOpening = false;
    float openingTimer = 0, scaleFactor = 0;
};
