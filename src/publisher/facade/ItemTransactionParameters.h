#pragma once

#include "engine/core/Enum.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

enum class ItemType { soft_currency, hard_currency, consumable, persistent, other, unknown };
enum class TransactionType { In, Out };

/// Free-form details that travel with an analytics event.
using EventProperties = std::map<std::string, std::variant<bool, double, std::string>>;

struct ItemTransactionInfo {
    template <class E>
    ItemTransactionInfo(E item, ItemType itemType) : itemName(EnumName(item)), itemType(itemType) {}

    std::string itemName;
    ItemType itemType;
};

/// One movement of an item or a currency, for analytics.
struct ItemTransactionParameters {
    enum class ResourceType { COINS, GEMS, ENERGY, HEARTS, XP, TOKENS, KEYS, MATERIALS, TICKETS, OTHER };

    ItemTransactionParameters(ItemTransactionInfo item, double nbUnits, TransactionType transactionType)
        : item(std::move(item)), nbUnits(nbUnits), transactionType(transactionType) {}

    ItemTransactionInfo item;
    double nbUnits;
    TransactionType transactionType;
    std::string level;
    std::optional<double> unitCost;
    std::string currencyUsed;  ///< The name of an enumeration's value; empty for a spend.
    std::optional<double> balance;
    std::string iapLocalCurrency, placement, subPlacement, placementId;
    EventProperties eventContextProperties;
    std::optional<ResourceType> resourceType;
};
