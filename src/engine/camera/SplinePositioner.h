#pragma once

#include "engine/camera/Spline.h"
#include "engine/scene/Component.h"

#include <memory>

/// Holds its node at a place on a path, with z along the path. While it is disabled the node is free.
class SplinePositioner : public Component {
public:
    explicit SplinePositioner(std::shared_ptr<const Spline> path) : path(std::move(path)) {}

    float percent() const { return share; }
    /// 0..1 along the path.
    void SetPercent(float value);
    Vector2 offset() const { return sideAndUp; }
    /// Units to the right of the path and above it.
    void SetOffset(Vector2 value);
    /// Puts the node back on the path.
    void Rebuild();

    void OnEnabled() override { Rebuild(); }

protected:
    std::shared_ptr<const Spline> path;

private:
    float share = 0;
    Vector2 sideAndUp;
};
