#pragma once

/// How a level is seen when it starts. The building counts as a cylinder that stands on the origin.
struct OrbitFraming {
    /// The least distance from the origin, not under `nearest`, from which the building shows between the health bar
    /// and the hands. It gives up short of where the heavier bombs would no longer reach.
    float Distance(float nearest) const;

    float buildingTop, buildingRadius;
    float eyeHeight, aimHeight;
    float aspect;

    bool operator==(const OrbitFraming&) const = default;
};
