#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// The picture on a particle that has no mesh. It always faces the camera.
enum class ParticleSprite : uint8_t { glow, disc, ring, flash, sparkle, star, square };

/// Each particle draws its own value between the two.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// Lengths and speeds grow with the scale of the system's node.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape {
        sphere,      ///< Inside `radius`, flying outwards.
        hemisphere,  ///< The upper half of that.
        cone,        ///< On a level disc, flying up within `coneAngle`.
        circle,      ///< On the rim of a level disc, flying outwards.
        wreath,      ///< Evenly round a ring that faces the main camera, flying outwards.
        box,         ///< Inside `boxSize`, flying up.
        mesh,        ///< On the faces of `shapeMesh`, flying outwards, in the colour of the face.
    };

    int maxParticles = 32;
    float duration = 1;  ///< Seconds for which it emits.
    bool looping = false;
    bool playOnEnable = false;
    bool worldSpace = true;  ///< False carries live particles along with the node.
    bool unscaledTime = false;
    bool slowerWhenLarger = false;  ///< Its time runs slower by the root of the node's scale, which gives it weight.
    float growth = 1;               ///< In world space it grows by this power of the node's scale.
    float minScale = 0;             ///< It plays only on a node at least this large.

    std::vector<Burst> bursts;
    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each unit that the node travels.

    Shape shape = Shape::sphere;
    float radius = 0;
    float coneAngle = 25;  ///< Degrees off the axis.
    Vector3 boxSize;
    MeshPtr shapeMesh;

    Spread lifetime = 1, speed = 0;
    Spread size = 1;  ///< The width of a sprite; the scale of a mesh.
    Spread spin = 0;  ///< Degrees a second.
    bool randomRotation = true;
    float gravity = 0;          ///< Units a second squared, downwards; negative rises.
    Vector3 drift;              ///< Units a second that every particle is carried along, besides its own flight.
    float drag = 0;             ///< The rate at which speed dies away, per second.
    std::vector<Color> colors;  ///< Each particle takes one; white if there are none.
    Curve sizeOverLife;         ///< Over 0..1; empty is constant.
    Gradient colorOverLife;

    ParticleSprite sprite = ParticleSprite::glow;
    float glow = 0;     ///< 1 adds a sprite's light to the picture; 0 covers it.
    float stretch = 0;  ///< Lengthens a sprite along its flight, by the way it makes in this many seconds.
    float towardsCamera =
        0;                 ///< Units by which particles are drawn nearer but no larger, so that walls do not cut them.
    MeshPtr mesh;          ///< Drawn in place of the sprite. Mesh particles are opaque: shrink them away.
    MaterialPtr material;  ///< Of the mesh.
    Gradient facing;       ///< Colours a mesh from its rim (0) to where it faces the camera (1).
};
