#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// A building set: every face that is made of one material.
enum class MaterialBuild { wooden2, wooden3, wooden4, build3, build4, build6, build11, wooden1, build0 };
enum class MaterialType { original, custom };

/// Lets a world build in its own way: mud brick for stone, standing boards for planks.
class TexturesManager : public Component, public SingleInstance<TexturesManager> {
public:
    /// Gives the `MaterialBuild` `build` its texture for the `MaterialType` `type`, until that is changed again.
    void UpdateBuildMaterial(int build, int type) const;
};
