/*
 * Derives what a card shows from a reward's kind: picture, rarity and count. The kind also decides
 * how the bare `id` is read, as a currency, a bomb type, a key, a task coin or an artifact number,
 * so an `id` means nothing without it.
 */
#include "ui/frame/Reward.h"

#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/core/Enum.h"
#include "features/tasks/TaskCoinType.h"
#include "framework/data/KeyType.h"
#include "framework/utils/NumberFormat.h"

#include <fmt/format.h>

ArtifactItem Reward::artifact() const {
    return {int(state), id, int(amount)};
}

Sprite Reward::icon() const {
    switch (kind) {
    case Kind::currency: return CurrencyManager::SprCurrencies(GameCurrencyType(id));
    case Kind::design: return UpgradesManager::SprDesigns(BombType(id));
    case Kind::random_design: return Sprite::Named("design_random");
    case Kind::barrel: return Sprite::Named("barrel");
    // The enumerator's name is part of the sprite's name, so renaming a key type means renaming
    // its picture. The same goes for task coins.
    case Kind::key: return Sprite::Named(fmt::format("key_{}", EnumName(KeyType(id))));
    case Kind::task_coins: return Sprite::Named(fmt::format("points_{}", EnumName(TaskCoinType(id))));
    case Kind::artifact: return Sprite::Named(fmt::format("artifact{}", id));
    case Kind::random_artifact: return Sprite::Named("vase");
    case Kind::no_ads: return Sprite::Named("no_ads");
    case Kind::reward_double: return Sprite::Named("double_reward");
    }
    return {};
}

ArtifactState Reward::rarity() const {
    using enum ArtifactState;
    switch (kind) {
    case Kind::currency:
        // Currencies other than gems and coins, such as experience, are rare.
        return GameCurrencyType(id) == GameCurrencyType::gems    ? epic
               : GameCurrencyType(id) == GameCurrencyType::coins ? common
                                                                 : rare;
    // Indexed by the number of the `KeyType`, so their order must agree. An `id` past the fourth
    // entry throws instead of reading beyond the table.
    case Kind::key: return std::array{rare, epic, legendary, epic}.at(id);
    case Kind::task_coins: return TaskCoinType(id) == TaskCoinType::daily ? rare : epic;
    case Kind::artifact:
    case Kind::random_artifact: return state;
    case Kind::no_ads:
    case Kind::reward_double: return epic;
    default: return rare;
    }
}

// Rewards that are simply owned have no count, and a random artifact with an amount of zero shows
// none either.
std::string Reward::label() const {
    switch (kind) {
    case Kind::no_ads:
    case Kind::reward_double: return "";
    // Artifacts are counted in ones, so their count is written out in full.
    case Kind::random_artifact: return amount == 0 ? "" : fmt::format("x{}", amount);
    default: return "x" + NumberFormat::FormatValue(amount);
    }
}
