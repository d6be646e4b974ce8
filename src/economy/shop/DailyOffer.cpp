/*
 * Loads and checks the table of daily offers, and turns a row into the rewards and name the shop
 * shows. ReadTable stops at the first fault with an exception, so a returned table has the size
 * and the variety that the rest relies on. Contents reads today's bomb kinds and artifacts from
 * the shop save, so the same row can give different rewards on another day.
 */
#include "economy/shop/DailyOffer.h"

#include "economy/shop/ShopManager.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "framework/data/DataShop.h"

#include <fmt/format.h>

using enum DailyOfferType;

std::vector<DailyOffer> DailyOffer::ReadTable() {
    constexpr const char* file = "shop/daily_offers.json";
    std::vector<DailyOffer> table;
    for (const Json& row : ReadJsonFile(Engine::AssetPath(file))) {
        const std::string name = row.at("type");
        const auto type = ParseEnum<DailyOfferType>(name);
        if (!type) throw std::runtime_error(fmt::format("{}: unknown type \"{}\"", file, name));
        table.push_back({*type, row.at("count"), row.at("price")});
    }
    // Counts the rows whose NeedsArtifacts is false, which can be drawn even before the artifacts
    // screen is open.
    const auto alwaysOnSale = std::ranges::count(table, false, &DailyOffer::NeedsArtifacts);
    // With 6 slots, 6 such rows are refused and 7 are the least accepted.
    if (table.size() != DataShop::dailyOfferCount || alwaysOnSale <= slots) {
        throw std::runtime_error(fmt::format("{}: needs {} rows, more than {} of them without artifacts or cases", file,
                                             DataShop::dailyOfferCount, slots));
    }
    return table;
}

RewardBundle DailyOffer::Contents() const {
    const DataShop& shop = *DataShop::data;
    // Drops any fraction, so 2.5 keys become 2. Gems and designs use the unrounded count instead.
    const int whole = int(count);
    switch (type) {
    case coins: return RewardBundle().Coins(ShopManager::GetDailyOfferCoins(whole));
    case gems: return RewardBundle().Gems(count);
    case designs: return RewardBundle().Design(shop.daily_design_type, count);
    case designs_big: return RewardBundle().Design(shop.daily_design_big_type, count);
    case artifact_common: return RewardBundle().Artifact(shop.daily_artifact_common);
    case artifact_rare: return RewardBundle().Artifact(shop.daily_artifact_rare);
    case keys_simple_case: return RewardBundle().Keys(KeyType::simple, whole);
    case keys_epic_case: return RewardBundle().Keys(KeyType::epic, whole);
    case keys_super_case: return RewardBundle().Keys(KeyType::super, whole);
    case keys_fortune: return RewardBundle().Keys(KeyType::fortune, whole);
    case barrel:
    // Both barrel kinds leave the switch for the return below and differ only in count and name.
    case barrel_small: break;
    }
    return RewardBundle().Barrels(whole);
}

std::string DailyOffer::NameTerm() const {
    return type == barrel ? "bomb_name6" : fmt::format("shop_daily_{}", EnumName(type));
}

bool DailyOffer::NeedsArtifacts() const {
    // Relies on the order of the enum: everything from common artifacts to super case keys counts,
    // and fortune keys come right after the range. A new type put in between would count too.
    return type >= artifact_common && type <= keys_super_case;
}
