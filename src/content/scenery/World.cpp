/*
 * Reads a world's JSON file, refuses it when its id differs from the index asked for, and copies
 * out the level names.
 */
#include "content/scenery/World.h"

#include "engine/Engine.h"

#include <fmt/format.h>

World::World(int index)
    : source(fmt::format("worlds/world{}.json", index)), json(ReadJsonFile(Engine::AssetPath(source))) {
    const Spec spec{json, nullptr, source};
    id = int(spec.Number("WorldID"));
    if (id != index) spec.Fail("\"WorldID\" must be the number in the file's name");
    for (const Json& level : spec.List("levels")) {
        if (!level.is_string()) spec.Fail("\"levels\" must list names");
        levels.push_back(level);
    }
}
