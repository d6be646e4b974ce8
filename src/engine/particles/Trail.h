#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

#include <array>

/// A ribbon along the way that its node has just come. It begins afresh whenever it is enabled.
class Trail : public Drawable {
public:
    Trail() : Drawable(true) {}

    /// Call it after a jump.
    void Clear() { count = 0; }
    /// Nothing of it is left to see.
    bool empty() const { return count == 0; }

    void OnEnabled() override;

    float time = 0.4f;                                     ///< Seconds until a point has faded.
    float width = 1;                                       ///< At the head; it tapers to nothing.
    Gradient color{{0, Color{}}, {1, Color{1, 1, 1, 0}}};  ///< From head to tail.
    float glow = 0;                                        ///< 1 adds its light to the picture; 0 covers it.
    bool emitting = true;

private:
    struct Point {
        Vector3 position;
        float age;
    };

    void Advance() override;
    void Submit(SceneView& view) override;

    std::array<Point, 32> points;  ///< The head first.
    size_t count = 0;
};
