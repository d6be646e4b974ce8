#pragma once

#include "framework/data/ArtifactItem.h"
#include "framework/data/BombType.h"
#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The shop's daily stock, the keys held and the loot cases' guarantees.
class DataShop : public SaveComponent<DataShop> {
public:
    static constexpr const char* _path = "dataShop.es3";
    static constexpr int dailyOfferCount = 18;  ///< Rows in the shop's table of daily offers.

    SavedArray<int> stage_packs_purchased;
    SavedArray<bool> gems_packs_purchased;  ///< This month.
    int free_coins_count = 0;               ///< This and the next five are the takes left today.
    int free_gems_count = 0;
    int ads_coins_count = 0;
    int ads_gems_count = 0;
    int ads_simple_case_count = 0;
    int ads_epic_case_count = 0;
    int keys_simple_case = 0;
    int keys_epic_case = 0;
    int keys_super_case = 0;
    SavedArray<int> daily_offers_left;   ///< By slot.
    SavedArray<int> daily_offers_ids;    ///< By slot; -1 until drawn.
    std::vector<int> daily_offers_prev;  ///< The latest draws, oldest first.
    BombType daily_design_type{};
    BombType daily_design_big_type{};
    ArtifactItem daily_artifact_common;
    ArtifactItem daily_artifact_rare;
    int lootCaseOpened = 0;
    int lootCaseEpicEquip = 0;    ///< Epic cases until a sure epic artifact.
    int lootCaseSuperEquip = 0;   ///< Super cases until a sure epic artifact.
    int lootCaseSuperSEquip = 0;  ///< Super cases until a sure legendary one.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataShop;
