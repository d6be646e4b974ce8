#pragma once

#include <string_view>

namespace Ostrel {

enum class AdFormat { Interstitial, Rewarded };

/// One value for each format.
template <class T>
struct PerFormat {
    T fs{}, rv{};

    T& operator[](AdFormat format) { return format == AdFormat::Interstitial ? fs : rv; }
    const T& operator[](AdFormat format) const { return format == AdFormat::Interstitial ? fs : rv; }
};

/// The formats' short names in records and signals.
inline constexpr PerFormat<std::string_view> placementNames{"fs", "rv"};

}  // namespace Ostrel

using Ostrel::AdFormat;
