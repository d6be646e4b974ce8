#pragma once

/// The numbers that a value from a file may hold. For an array they apply to every entry.
struct Limits {
    /// A count this large can still be multiplied by 256 to make a seed.
    static constexpr int largestCount = 8'000'000;
    static constexpr double largestAmount = 1e15;

    double min, max;
    bool padded = true;  ///< Whether a short array is filled up from its default.

    static constexpr Limits Index(int count) { return {0, count - 1.0}; }
    /// What is given afresh each day, never added up, so that a file cannot hold more than one day's worth.
    static constexpr Limits Daily(int perDay) { return {-largestCount, double(perDay)}; }
    static const Limits count, amount, signedCount, signedAmount, indexOrNone, factor, unpaddedCounts;
};

inline constexpr Limits Limits::count{0, largestCount};
inline constexpr Limits Limits::amount{0, largestAmount};
inline constexpr Limits Limits::signedCount{-largestCount, largestCount};
inline constexpr Limits Limits::signedAmount{-largestAmount, largestAmount};
inline constexpr Limits Limits::indexOrNone{-1, largestCount};
/// Above zero, so that it can divide.
inline constexpr Limits Limits::factor{1 / largestAmount, largestAmount};
inline constexpr Limits Limits::unpaddedCounts{0, largestCount, false};
