#pragma once

#include "content/kit/Finish.h"
#include "content/kit/Kit.h"

class Random;

/// Where a part is being built. Every structure stands on y = 0 around the origin of its site, and faces -z.
struct Site {
    const Kit& kit;
    Assembly& assembly;
    Random& random;
    Frame frame;
    int copy = 0;      ///< Counts the repeats of the part; picks from a list of colours.
    size_t first = 0;  ///< The first block of the list of parts that this one is in.
    int depth = 0;     ///< Of nesting.
    Vector3 anchor;    ///< The origin of the outermost part that stands away from the middle of the world.

    /// Builds the part that `spec` describes, with all its repeats. `defaults` fills in keys that it leaves out.
    void Build(const Spec& spec, const Json& defaults = Json::object()) const;
    /// Builds each part of the list `key`.
    void BuildAll(const Spec& spec, const std::string& key) const;

    Site Moved(const Frame& inner) const;
    /// A site at the origin whose blocks go to `other`.
    Site Apart(Assembly& other) const { return {kit, other, random, {}, copy, 0, depth}; }

    Finish FinishOf(const Spec& spec, int index = 0) const { return Finish::Read(spec, copy + index); }
    /// Null when `spec` lacks `key`.
    const Motif* MotifOf(const Spec& spec, const std::string& key) const;
    /// Adds a block, unless nothing is left of it.
    void Place(Shape shape, const Finish& finish) const;
    void Place(Solid solid, const Finish& finish) const { Place(finish.Dress(std::move(solid)), finish); }
    /// Casts `motif` along +z onto the blocks from `from` on. `foot` is the middle of its lower edge.
    void Project(const Motif& motif, size_t from, Vector3 foot, Vector2 size, float reach) const;
};
