#pragma once

/// A range that a value is drawn from.
struct MinMaxPair {
    float Min = 0, Max = 0;
};
