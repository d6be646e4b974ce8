/*
 * Builds a level's node tree from its blueprint. Blocks outside heavy bodies go straight below the
 * objects node; each heavy body gets a controller that holds its supports and a body that carries
 * its load; the dummies come last. Every block passes through `AddBreakable` for its look, health
 * and sound, after which `AddBlock` replaces the settings that differ inside a level.
 */
#include "content/level/LevelBuilder.h"

#include "content/dummies/Dummy.h"
#include "content/solids/Solids.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/bombs/Barrel.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/GameObjectVisibility.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelObject.h"
#include "gameplay/level/LevelTransform.h"
#include "gameplay/level/ObjectController.h"
#include "gameplay/level/ObjectDamage.h"
#include "gameplay/level/ObjectDynamic.h"

#include <fmt/format.h>

namespace {

struct Strength {
    float health;  ///< Of a block of the usual size.
    BreakSndType sound;
};

// Indexed by the value of `Substance`, so the rows must keep its order. A substance added without
// a row would get a health of 0.
constexpr Strength strengths[enumCount<Substance>] = {
    {100, BreakSndType::brick},     // brick
    {120, BreakSndType::concrete},  // concrete
    {30, BreakSndType::glass},      // glass
    {35, BreakSndType::generic},    // hay
    {140, BreakSndType::metal},     // metal
    {130, BreakSndType::concrete},  // stone
    {70, BreakSndType::wood},       // wood
};

constexpr float usualGirth = 12;
constexpr float looseHealthShare = 0.4f;  ///< Props are for show: they should not soak up the level's health.
constexpr float darkestTint = 0.91f;

/// The same for a block each time it is built.
Color TintAt(Vector3 place) {
    // The weights differ so that swapped coordinates give different seeds: (1, 2, 0) makes 4557,
    // (2, 1, 0) makes 3375.
    Random random{uint64_t(std::lround(glm::dot(place, Vector3{731, 1'913, 4'421})))};
    return Color{}.Shaded(random.Range(darkestTint, 1.0f));
}

void AddBlock(Node& parent, const Blueprint::Block& block, int worldID) {
    Node& node = parent.AddChild(std::string{EnumName(block.role)});
    node.SetPose(block.frame.origin, block.frame.rotation);
    ObjectBreak& object = AddBreakable(node, block);
    // From here on the values set by `AddBreakable` for use outside the worlds' folders are
    // replaced. World 7 becomes "07".
    object.NonLevelFolder = false;
    object.BreaksPath = fmt::format("Assets/Prefabs/Objects/{}.prefab", block.model->name());
    object.const_country = fmt::format("{:02}", worldID);

    // Starts from the health already fitted to the block's size: a wooden one of girth 12 has 70,
    // so 28 here.
    if (block.role == BlockRole::loose) node.Add<ObjectDynamic>().health = object.health * looseHealthShare;
    if (block.role == BlockRole::barrel) node.Add<Barrel>();
}

// Each id needs at least one block with the role `load`, because the first one starts the box.
void AddHeavyBody(Node& parent, const Blueprint& blueprint, int id, int worldID) {
    Node& controller = parent.AddChild("HeavyBody");
    controller.Add<ObjectController>();
    std::vector<const Blueprint::Block*> load;
    for (const Blueprint::Block& block : blueprint.blocks) {
        if (block.heavyBody == id && block.role == BlockRole::support) AddBlock(controller, block, worldID);
        if (block.heavyBody == id && block.role == BlockRole::load) load.push_back(&block);
    }

    // A block's origin is the middle of its bounds, so starting there cannot make the box too
    // large.
    Bounds box{load.front()->frame.origin, load.front()->frame.origin};
    for (const Blueprint::Block* piece : load) {
        // Works on a copy of the shape, since the model is shared. Turning the shape itself gives
        // a tighter box than turning its bounds would.
        const Bounds own = Shape{piece->model->shape()}.Transform(piece->frame.origin, piece->frame.rotation).bounds();
        box.Include(own.min);
        box.Include(own.max);
    }
    Node& body = controller.AddChild("Load");
    // The body is put in place before its pieces are added; moving it later would carry them
    // along.
    body.SetPosition(box.center());
    Solids::MakeHeavyBody(body, {-box.extents(), box.extents()});
    for (const Blueprint::Block* piece : load) AddBlock(body, *piece, worldID);
}

}  // namespace

ObjectBreak& AddBreakable(Node& node, const Blueprint::Block& block) {
    node.Add<MeshRenderer>(block.model->mesh(), MakeMaterial({TintAt(block.frame.origin), block.shading}));
    const Strength& strength = strengths[int(block.substance)];
    ObjectBreak& object = node.Add<ObjectBreak>();
    // A block of girth 12 has exactly the health in the table. Brick of girth 24 stops at 160 and
    // of girth 3 at 40, so size alone makes nothing unbreakable or worthless.
    object.health = strength.health * std::clamp(block.model->girth() / usualGirth, 0.4f, 1.6f);
    // Pieces of a load ignore substance and size: their health is a fixed share of the default
    // `damage` of `ObjectDamage`.
    if (block.role == BlockRole::load) object.health = ObjectDamage::pieceHealthShare * ObjectDamage{}.damage;
    object.sndType = strength.sound;
    object.isDynamic = block.role == BlockRole::loose || block.role == BlockRole::barrel;
    object.NonLevelFolder = true;
    object.BreaksPath = fmt::format("Assets/Props/{}.prefab", block.model->name());
    return object;
}

void BuildLevel(Node& root, const Blueprint& blueprint, int worldID) {
    root.Add<LevelTransform>();
    LevelInfo& info = root.Add<LevelInfo>();
    info.health_adopt = blueprint.health_adopt;
    info.break_win_adopt = blueprint.break_win_adopt;

    Node& objects = root.AddChild("Objects");
    objects.Add<LevelObject>();
    for (const Blueprint::Block& block : blueprint.blocks) {
        // A negative number means that the block belongs to no heavy body. The others are added
        // below their controller, and adding them here too would double them.
        if (block.heavyBody < 0) AddBlock(objects, block, worldID);
    }
    for (int id = 0; id < blueprint.heavyBodies; ++id) AddHeavyBody(objects, blueprint, id, worldID);

    // Anything a level needs even without dummies has to be built above this line.
    if (blueprint.dummies.empty()) return;
    Node& people = root.AddChild("People");
    people.Add<GameObjectVisibility>().filter = GameObjectVisibility::VisibilityFilter::LevelPeople;
    // Counts on from the world's number, so that worlds start with different shirts: world 3 hands
    // out 3, 4, 5 and so on.
    int shirt = worldID;
    for (const Frame& spot : blueprint.dummies) AddDummy(people, spot.origin, EulerAngles(spot.rotation).y, shirt++);
}
