#pragma once

#include "ui/frame/RewardBundle.h"

enum class DailyOfferType {
    coins,
    gems,
    designs,
    designs_big,
    artifact_common,
    artifact_rare,
    keys_simple_case,
    keys_epic_case,
    keys_super_case,
    keys_fortune,
    barrel,
    barrel_small,
};

/// A row of the table from which each day's offers are drawn.
struct DailyOffer {
    static constexpr int slots = 6;  ///< Offers on sale each day. Slot 0 always holds row 0, and is free.

    /// Throws `std::runtime_error` for a table that saves could not index, or that a draw could run out of.
    static std::vector<DailyOffer> ReadTable();

    /// With today's bomb kinds and artifacts.
    RewardBundle Contents() const;
    std::string NameTerm() const;
    /// Of no use until the artifacts screen is open.
    bool NeedsArtifacts() const;

    DailyOfferType type{};
    double count = 0;  ///< For coins, hours of income.
    double price = 0;  ///< Gems.
};
