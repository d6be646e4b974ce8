/*
 * Turns a described part into blocks: Build fills in keys from models and defaults, works out a
 * frame for each repeat, and calls the function that partKinds lists for its kind. Those functions
 * get a moved copy of the site and come back through Place, or through BuildAll for parts inside
 * parts. Moved copies share one assembly, so blocks lie in it in the order they were built, and an
 * index can mark where a list began.
 */
#include "content/kit/Site.h"

#include "content/kit/Parts.h"

namespace {

constexpr int maxDepth = 16;
constexpr size_t maxBlocks = 40'000;  ///< Far more than any scenery has; stops repeats that multiply without end.

struct PartKind {
    std::string_view name;
    void (*build)(const Site&, const Spec&);
};

constexpr PartKind partKinds[] = {
    {"arch", Parts::Arch},   {"ball", Parts::Ball},       {"beam", Parts::Beam},     {"block", Parts::Block},
    {"cone", Parts::Cone},   {"decal", Parts::Decal},     {"dome", Parts::Dome},     {"drum", Parts::Drum},
    {"flat", Parts::Flat},   {"gable", Parts::Gable},     {"group", Parts::Group},   {"heavy", Parts::Heavy},
    {"hip", Parts::Hip},     {"lattice", Parts::Lattice}, {"marker", Parts::Marker}, {"patch", Parts::Patch},
    {"piece", Parts::Piece}, {"prism", Parts::Prism},     {"range", Parts::Range},   {"road", Parts::Road},
    {"stack", Parts::Stack}, {"scatter", Parts::Scatter}, {"torus", Parts::Torus},   {"tower", Parts::Tower},
    {"walls", Parts::Walls},
};

Quaternion Turn(float degrees) {
    return AngleAxis(degrees, Axis::up);
}

/// One frame for each copy of the part.
std::vector<Frame> ReadFrames(const Spec& spec) {
    const Vector3 at = spec.Triple("at", Vector3{}), step = spec.Triple("step", Vector3{});
    // The tilt is applied first, and the turn about the vertical after it.
    const Quaternion rotation = Turn(spec.Number("turn", 0)) * Euler(spec.Triple("tilt", Vector3{}));
    const float scale = spec.Length("scale", 1);
    const int count = spec.Count("count", 1), around = spec.Count("around", 1, 360);
    // The sweep is the angle between neighbours, not the whole arc: without the key, 4 around
    // stand 90 degrees apart.
    const float sweep = spec.Number("sweep", 360 / float(around)), start = spec.Number("start", 0);
    const Vector3 axis = spec.Flag("upright") ? Axis::forward : Axis::up;

    std::vector<Frame> spots(1);
    if (spec.Has("places")) {
        spots.clear();
        for (const Json& place : spec.List("places")) {
            const auto n = spec.Numbers(place, "places", 2, 3);
            spots.push_back({{n[0], 0, n[1]}, Turn(n.size() > 2 ? n[2] : 0)});
        }
    }
    std::vector<Frame> frames;
    for (int turn = 0; turn < around; ++turn) {
        const Frame swung{{}, AngleAxis(start + sweep * float(turn), axis)};
        for (const Frame& spot : spots) {
            for (int i = 0; i < count; ++i)
                frames.push_back(swung * spot * Frame{at + step * float(i), rotation, scale});
        }
    }
    return frames;
}

/// The part with the keys of the model that it names, if it names one, under its own.
Json Resolved(const Kit& kit, const Spec& spec) {
    Json part = spec.json();
    std::string kind = spec.Text("kind");
    for (int hops = 0; const Json* model = kit.FindModel(kind); ++hops) {
        if (hops > maxDepth) spec.Fail("the model " + kind + " is made of itself");
        kind = Spec{*model, &spec, kind}.Text("kind");
        Json merged = *model;
        // The part's own values win, and objects inside it are merged key by key. A null also
        // wins, and since Spec::Find takes null for absent, it switches off what the model set.
        merged.update(part, true);
        part = std::move(merged);
    }
    // The merge has kept the name of the outermost model, but the table needs the kind at the end
    // of the chain.
    part["kind"] = kind;
    return part;
}

}  // namespace

void Site::Build(const Spec& written, const Json& defaults) const {
    Json json = Resolved(kit, written);
    json.insert(defaults.begin(), defaults.end());
    const Spec spec{json, &written, ""};
    // Marks the defaults as read, or RejectUnread would complain of keys that the content never
    // wrote.
    for (const auto& [key, value] : defaults.items()) spec.Has(key);

    const std::string name = spec.Text("kind");
    const auto kind = std::ranges::find(partKinds, name, &PartKind::name);
    if (kind == std::end(partKinds)) spec.Fail("unknown kind \"" + name + "\"");
    if (depth > maxDepth) spec.Fail("nested too deep");

    const float room = spec.Number("room", 0);
    const std::vector<Frame> frames = ReadFrames(spec);
    for (size_t i = 0; i < frames.size(); ++i) {
        Site inner = Moved(frames[i]);
        inner.copy += int(i);
        ++inner.depth;
        // Set once: parts further in inherit an anchor that is not zero and leave it.
        if (anchor == Vector3{}) inner.anchor = inner.frame.origin;
        if (room > 0) assembly.plots.push_back({inner.frame.origin, room * inner.frame.scale});
        kind->build(inner, spec);
        if (assembly.blocks.size() + assembly.markers.size() > maxBlocks) spec.Fail("too many blocks");
    }
    // Must follow the building, since a key counts as known once the part's function has asked for
    // it.
    spec.RejectUnread();
}

void Site::BuildAll(const Spec& spec, const std::string& key) const {
    Site list = *this;
    list.first = assembly.blocks.size();
    spec.ForEach(key, [&](const Spec& part) { list.Build(part); });
}

Site Site::Moved(const Frame& inner) const {
    Site moved = *this;
    moved.frame = frame * inner;
    return moved;
}

const Motif* Site::MotifOf(const Spec& spec, const std::string& key) const {
    const Json* name = spec.Find(key);
    return name ? &kit.FindMotif(spec, *name) : nullptr;
}

void Site::Place(Shape shape, const Finish& finish) const {
    std::erase_if(shape.solids, [](const Solid& solid) { return solid.empty(); });
    if (shape.solids.empty()) return;
    assembly.blocks.push_back({std::move(shape), frame, finish.substance,
                               finish.loose ? BlockRole::loose : BlockRole::fixed, -1, finish.shading, anchor});
}

void Site::Project(const Motif& motif, size_t from, Vector3 foot, Vector2 size, float reach) const {
    const Vector3 corner = frame.ToWorld(foot - Axis::right * size.x / 2.0f);
    for (Assembly::Block& block : std::span{assembly.blocks}.subspan(from)) {
        const Quaternion back = glm::inverse(block.frame.rotation);
        // Turns a direction from this site's axes to the block's and applies the ratio of the
        // scales: with the site at 1 and a block at 2, 10 units here are 5 there.
        const auto along = [&](Vector3 v) { return back * (frame.rotation * v) * frame.scale / block.frame.scale; };
        motif.Project(block.shape, back * (corner - block.frame.origin) / block.frame.scale, along({size.x, 0, 0}),
                      along({0, size.y, 0}), reach * frame.scale / block.frame.scale);
    }
}
