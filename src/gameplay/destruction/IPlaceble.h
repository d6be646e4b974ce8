#pragma once

class IBomb;

/// What sticky bombs attach to.
class IPlaceble {
public:
    virtual ~IPlaceble() = default;

    /// The speed of the surface.
    virtual float Velocity() const = 0;
    /// Answers whether the bomb may stay.
    virtual bool AddBomb(IBomb& bomb) = 0;
    /// Drops every attached bomb and forgets it.
    virtual void ClearBombs() = 0;
};
