#pragma once

#include "gameplay/level/TexturesManager.h"

#include <vector>

struct WorldMaterials {
    MaterialBuild build;
    MaterialType mat;
};

/// Puts a world's building materials in place when its scene is made.
class WorldInfo : public Component {
public:
    explicit WorldInfo(std::vector<WorldMaterials> materials) : custom_materials(std::move(materials)) {}

private:
    void OnCreated() override {
        for (const auto& [build, mat] : custom_materials) {
            TexturesManager::Instance->UpdateBuildMaterial(int(build), int(mat));
        }
    }

    std::vector<WorldMaterials> custom_materials;
};
