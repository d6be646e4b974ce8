#pragma once

#include "framework/data/ArtifactItem.h"
#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The day's fortune wheel, and the keys that spin it.
class DataFortune : public SaveComponent<DataFortune> {
public:
    static constexpr const char* _path = "dataFortune.es3";
    static constexpr int sliceCount = 10;

    SavedArray<bool> rewards_state;  ///< The slices won today.
    int spin_best = 0;               ///< With this many slices won, the next spin lands on the best prize.
    int spin_total = 0;
    int spin_ads_free_left = 0;
    int spin_keys = 0;
    int spin_seed_dailies = 0;
    int rewards_offset = 0;  ///< The day's rotation of the prize table.
    ArtifactItem best_artifact;

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataFortune;
