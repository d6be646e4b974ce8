#pragma once

#include <memory>

/// The yardstick of the ratios: a Bullet world with every setting at its default, in which everything collides.
class ReferenceWorld {
public:
    /// Copies the running game's loose pieces as hulls, with their masses, poses and velocities, onto level ground.
    ReferenceWorld();
    ~ReferenceWorld();

    int pieces() const;
    /// One physics step of the game's length, with Bullet's globals at their defaults for its duration.
    void Step();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
