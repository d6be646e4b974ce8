#pragma once

#include "framework/data/ArtifactItem.h"
#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The artifacts owned and equipped.
class DataArtifacts : public SaveComponent<DataArtifacts> {
public:
    static constexpr const char* _path = "dataArtifacts.es3";

    SavedArray<ArtifactItem> equipped_info;  ///< The last of the four is never filled.
    SavedGrid<int> artifacts_count;          ///< By rarity, then family.
    std::vector<int> used_artifacts;         ///< Those looked at, as family + 100 * rarity.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataArtifacts;
