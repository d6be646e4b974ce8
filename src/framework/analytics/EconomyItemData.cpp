/*
 * Builds the analytics records in code and serves them under the paths from which
 * `AnalyticManager` loads them.
 */
#include "framework/analytics/EconomyItemData.h"

#include <fmt/format.h>

namespace Quillmere::AnalyticSystem {

namespace {

ItemType KindOf(EconomyItemName item) {
    using enum EconomyItemName;
    if (item == gems) return ItemType::hard_currency;
    if (item == coins || item == stones || item == designs) return ItemType::soft_currency;
    if (item == exp || item == ads) return ItemType::other;
    // What is left, such as energy, skipits and the keys, counts as consumable.
    return item == gear ? ItemType::persistent : ItemType::consumable;
}

}  // namespace

void EconomyItemData::Serve() {
    Resources::Instance->Serve(std::string(PathEconomy), [](const std::string& path) -> std::shared_ptr<const Asset> {
        for (EconomyItemName item : enumValues<EconomyItemName>) {
            if (path == fmt::format("{}{}", PathEconomy, int(item)))
                return std::make_shared<EconomyItemData>(item, KindOf(item));
        }
        // No item has this path, for example "EconomyCurrency13", as the numbers end at 12.
        return nullptr;
    });
}

}  // namespace Quillmere::AnalyticSystem
