#pragma once

#include "content/kit/Assembly.h"
#include "content/level/BlockModel.h"
#include "engine/core/Json.h"

class Kit;

/// A level as its file describes it, worked out into blocks.
struct Blueprint {
    static constexpr int maxColliders = 2048;  ///< What the finishing blast can reach in one query.

    struct Block {
        std::shared_ptr<const BlockModel> model;
        Frame frame;  ///< Of the middle of its bounds; the scale is 1.
        Substance substance;
        BlockRole role;
        Shading shading;
        int heavyBody;
    };

    /// Throws `std::runtime_error` with `source` and the reason when `json` is no sound blueprint.
    static Blueprint Read(const Json& json, const std::string& source, const Kit& kit, BlockModels& models);

    /// Once every block is broken.
    int colliderCount() const;

    double health_adopt = 1, break_win_adopt = 1;
    std::vector<Block> blocks;
    std::vector<Frame> dummies;
    int heavyBodies = 0;
};
