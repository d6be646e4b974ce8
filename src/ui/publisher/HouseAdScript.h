#pragma once

#include "publisher/houseads/HouseCreative.h"
#include "ui/kit/Theme.h"

/// What the ad for one feature says and shows.
struct HouseAdScript {
    /// What the hero does before the bang.
    enum class Build { thrown, shaken, spun, driven, grown };

    static const HouseAdScript& Of(Ostrel::HouseCreative creative);

    const char *titleTerm, *lineTerm;
    Role role;
    Build build;
    const char *hero, *heroAfter;  ///< Icons, before and after the bang.
    std::array<const char*, 5> prizes;
};
