#pragma once

#include "content/kit/Kit.h"
#include "content/level/Blueprint.h"
#include "engine/core/Service.h"

class Scenery;

/// Serves what is under assets/worlds and assets/levels by the paths that the game asks for: world records, world
/// scenes, level templates and fragment templates. Files are read when they are first needed.
class Content : public System, public Service<Content> {
public:
    Content();

    /// These throw `std::runtime_error` with the file and the reason when it is missing or malformed.
    const Kit& kit();
    /// `name` as a world's file lists it, such as "meadow/barn".
    Blueprint ReadBlueprint(const std::string& name);
    /// A model of the kit that comes to one block, such as "barrel". It is kept for the whole run.
    const Blueprint::Block& Prop(const std::string& model);
    /// A part, as content files write it, as one mesh that stands on the origin.
    MeshPtr MeshOf(const Json& part);

    /// The resource path of a level's template.
    static std::string LevelPath(int worldID, int level);

    BlockModels models;

private:
    std::shared_ptr<const Asset> LoadWorldData(const std::string& path);
    std::shared_ptr<const Asset> LoadLevel(const std::string& path);
    std::shared_ptr<const Asset> LoadFragments(const std::string& path);
    void BuildWorldScene(Node& scene, int index);

    std::optional<Kit> library;
    std::map<std::string, Blueprint::Block> props;
    /// The last world's, since its scene is loaded anew for every level.
    std::pair<int, std::shared_ptr<const Scenery>> scenery;
};
