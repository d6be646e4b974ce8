#pragma once

#include "framework/data/BombType.h"

/// One bomb kind's share of a grant of design points.
struct DesignReward {
    int count = 0;
    BombType type = BombType::gen;

    bool operator==(const DesignReward&) const = default;
};
