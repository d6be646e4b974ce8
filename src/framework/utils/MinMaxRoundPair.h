#pragma once

/// A range of whole numbers, kept as floats like `MinMaxPair`.
struct MinMaxRoundPair {
    float Min = 0, Max = 0;
};
