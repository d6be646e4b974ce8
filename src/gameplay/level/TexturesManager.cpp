#include "gameplay/level/TexturesManager.h"

#include "engine/core/Enum.h"
#include "engine/render/RenderSettings.h"

namespace {

/// By building set, then by type. A set's faces are those that were built with its original pattern.
constexpr std::array<std::array<Pattern, enumCount<MaterialType>>, enumCount<MaterialBuild>> textures{{
    {Pattern::boards, Pattern::planks},         // wooden2
    {Pattern::straw, Pattern::boards},          // wooden3
    {Pattern::lattice, Pattern::glassGrid},     // wooden4
    {Pattern::brick, Pattern::stone},           // build3
    {Pattern::stone, Pattern::brick},           // build4
    {Pattern::roofTiles, Pattern::corrugated},  // build6
    {Pattern::corrugated, Pattern::panels},     // build11
    {Pattern::planks, Pattern::boards},         // wooden1
    {Pattern::panels, Pattern::corrugated},     // build0
}};

}  // namespace

void TexturesManager::UpdateBuildMaterial(int build, int type) const {
    const auto& set = textures.at(build);
    RenderSettings::Instance->shownPatterns[int(set[int(MaterialType::original)])] = set.at(type);
}
