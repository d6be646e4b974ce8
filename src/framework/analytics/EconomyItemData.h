#pragma once

#include "engine/scene/Resources.h"
#include "framework/analytics/EconomyItemName.h"
#include "publisher/facade/ItemTransactionParameters.h"

namespace Quillmere::AnalyticSystem {

/// How analytics sees one item of the economy.
struct EconomyItemData : Asset {
    static constexpr std::string_view PathEconomy = "EconomyCurrency";

    /// Makes every item's record loadable at `PathEconomy` + its number.
    static void Serve();

    EconomyItemData(EconomyItemName item, ItemType itemType) : item(item), itemType(itemType) {}
    ItemTransactionInfo GetTransactionInfo() const { return {item, itemType}; }

    EconomyItemName item;
    ItemType itemType;
};

}  // namespace Quillmere::AnalyticSystem

using Quillmere::AnalyticSystem::EconomyItemData;
