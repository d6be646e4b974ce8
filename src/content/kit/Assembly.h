#pragma once

#include "content/geometry/Shape.h"
#include "content/kit/Substance.h"
#include "engine/render/Material.h"

#include <map>
#include <string>

/// A place, a turn and an even scale.
struct Frame {
    Vector3 origin;
    Quaternion rotation;
    float scale = 1;

    Vector3 ToWorld(Vector3 point) const { return origin + rotation * (point * scale); }
    /// `inner` is given in this frame.
    Frame operator*(const Frame& inner) const {
        return {ToWorld(inner.origin), rotation * inner.rotation, scale * inner.scale};
    }
};

enum class BlockRole {
    fixed,    ///< Stands until it is hurt or loses its footing.
    loose,    ///< Can be pushed about from the start.
    barrel,   ///< Explodes when it breaks.
    support,  ///< One of the four legs of a heavy body.
    load,     ///< A piece of a heavy body.
};

/// Everything that the parts of a blueprint or a piece of scenery come to.
struct Assembly {
    struct Block {
        Shape shape;
        Frame frame;
        Substance substance = Substance::brick;
        BlockRole role = BlockRole::fixed;
        int heavyBody = -1;  ///< Which one a support or load belongs to.
        Shading shading = Shading::lit;
        Vector3 anchor;  ///< Where the structure stands that it is part of.

        Shape InWorld() const { return Shape{shape}.Transform(frame.origin, frame.rotation, frame.scale); }
    };

    /// A spot for something that the kit does not make itself, such as a dummy.
    struct Marker {
        std::string name;
        Frame frame;
    };

    /// Ground that scattered things keep off.
    struct Plot {
        Vector3 center;
        float radius;
    };

    Shape Merged() const {
        Shape whole;
        for (const Block& block : blocks) whole.Add(block.InWorld());
        return whole;
    }

    std::vector<Block> blocks;
    std::vector<Marker> markers;
    std::vector<Plot> plots;
    std::map<std::string, std::vector<Vector3>> routes;  ///< The middle lines of the roads that have a name.
    int heavyBodies = 0;
};
