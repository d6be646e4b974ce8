#pragma once

#include "content/kit/Kit.h"

/// A world's file: its record, its levels and the description of its scenery.
struct World {
    /// Reads "worlds/world" + `index` + ".json". Throws `std::runtime_error` with the file and the reason.
    explicit World(int index);

    std::string source;  ///< The file's name, for messages.
    Json json;
    int id = 0;
    std::vector<std::string> levels;  ///< Blueprints under "levels/", without ".json".
};
