/*
 * Answers the game's resource paths with objects made from the content files. The constructor
 * registers a loader for each path prefix and a builder for each world's scene; a loader returns
 * null for a path that it does not know. Levels are read through ReadBlueprint, which needs the
 * kit and shares `models` with Prop, and LoadFragments later looks its models up there by name.
 */
#include "content/Content.h"

#include "content/kit/Site.h"
#include "content/level/LevelBuilder.h"
#include "content/scenery/Scenery.h"
#include "content/scenery/World.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/data/DataProgress.h"
#include "gameplay/level/SceneWorld.h"
#include "gameplay/level/WorldData.h"

Content::Content() {
    Resources& resources = *Resources::Instance;
    resources.Serve("WorldData/", std::bind_front(&Content::LoadWorldData, this));
    resources.Serve("Levels/", std::bind_front(&Content::LoadLevel, this));
    resources.Serve("Props/", std::bind_front(&Content::LoadFragments, this));
    for (int index = 0; index < DataProgress::worldCount; ++index) {
        // These paths also begin with "Levels/", but LoadLevel gives null for them, since none
        // equals a LevelPath.
        resources.Serve(fmt::format("Levels/cntr{:02}/Prefabs/", index),
                        std::bind_front(&Content::LoadFragments, this));
        Scenes::Instance->Register(fmt::format("world{}", index),
                                   [this, index](Node& scene) { BuildWorldScene(scene, index); });
    }
}

const Kit& Content::kit() {
    // The first call builds the kit. If that throws, `library` stays empty and the next call tries
    // again.
    return library ? *library : library.emplace();
}

Blueprint Content::ReadBlueprint(const std::string& name) {
    const std::string file = "levels/" + name + ".json";
    return Blueprint::Read(ReadJsonFile(Engine::AssetPath(file)), file, kit(), models);
}

const Blueprint::Block& Content::Prop(const std::string& model) {
    if (!props.contains(model)) {
        // Wraps the name in the smallest level document: "barrel" becomes {"parts": [{"kind":
        // "barrel"}]}. The model must yield at least one block, because `front` takes the first.
        const Json json{{"parts", Json::array({{{"kind", model}}})}};
        props.emplace(model, Blueprint::Read(json, model, kit(), models).blocks.front());
    }
    // The reference stays valid as more props are added, since a map does not move its elements.
    return props.at(model);
}

MeshPtr Content::MeshOf(const Json& part) {
    Assembly assembly;
    Random random;
    Site{kit(), assembly, random}.Build({part, &kit().palette(), "part"});
    return assembly.Merged().ToMesh(Shape::Faces::open);
}

std::string Content::LevelPath(int worldID, int level) {
    // World 3, level 0 gives "Levels/cntr03/lvl0_mesh".
    return fmt::format("Levels/cntr{:02}/lvl{}_mesh", worldID, level);
}

std::shared_ptr<const Asset> Content::LoadWorldData(const std::string& path) {
    for (int index = 0; index < DataProgress::worldCount; ++index) {
        if (path != fmt::format("WorldData/world{}", index)) continue;
        const World world{index};
        auto record = std::make_shared<WorldData>();
        record->WorldID = world.id;
        record->MaxLvlCount = int(world.levels.size());
        return record;
    }
    return nullptr;
}

std::shared_ptr<const Asset> Content::LoadLevel(const std::string& path) {
    for (int index = 0; index < DataProgress::worldCount; ++index) {
        if (!path.starts_with(fmt::format("Levels/cntr{:02}/", index))) continue;
        const World world{index};
        for (size_t level = 0; level < world.levels.size(); ++level) {
            if (path != LevelPath(index, int(level))) continue;
            // The blueprint is read now and kept inside the template, so building the level again
            // from it does not read the file.
            return std::make_shared<NodeTemplate>("Level", [index, blueprint = ReadBlueprint(world.levels[level])](
                                                               Node& root) { BuildLevel(root, blueprint, index); });
        }
    }
    return nullptr;
}

std::shared_ptr<const Asset> Content::LoadFragments(const std::string& path) {
    // "Props/barrel" looks up "barrel"; the folder plays no part.
    const auto model = models.Find(path.substr(path.rfind('/') + 1));
    return model ? model->Fragments() : nullptr;
}

void Content::BuildWorldScene(Node& scene, int index) {
    if (!scenery.second || scenery.first != index) {
        // The index is stored before the attempt, and a failure leaves an empty Scenery under it.
        // A broken world is thus not read again until another world has been shown.
        scenery = {index, nullptr};
        try {
            scenery.second = std::make_shared<Scenery>(World{index}, kit());
        } catch (const std::exception& error) {
            Log::Error("The scenery is broken, so the level stands on bare ground: {}", error.what());
            scenery.second = std::make_shared<Scenery>();
        }
    }
    // The template holds its own share of the scenery, which outlives a change of the cached
    // world.
    scene.AddChild("World").Add<SceneWorld>(
        std::make_shared<NodeTemplate>("Scenery", [built = scenery.second](Node& root) { built->Build(root); }));
}
