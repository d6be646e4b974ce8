#pragma once

#include "framework/data/UnlockType.h"
#include "playtest/Sight.h"

/// What a player who takes everything that is free, and buys no offer, does on one screen.
struct Habit {
    struct Wish {
        std::string_view name;  ///< What the button's name starts with.
        bool (*when)(const Sight::Seen&) = nullptr;
    };

    /// Null for a screen that has none.
    static const Habit* Of(std::string_view screen);

    std::string_view screen;
    std::vector<std::string_view> exits;  ///< The first that is in reach is taken.
    std::optional<UnlockType> feature;    ///< Gets the credit for what is gained here.
    std::vector<Wish> wishes;             ///< Best first.
};
