#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The timed special offers.
struct SpecialOffersConfig : RemoteRecord<SpecialOffersConfig> {
    static constexpr std::string_view className = "Quillmere.SpecialOffersConfig";

    std::vector<int> specialOffersIDsToShowAtBegin{0, 1, 2};  ///< Values of `LimitedOfferType`.
    float specialOfferAvailabilityTime = 86'400;              ///< Seconds.
    float newSpecialOfferDelay = 129'600;                     ///< Seconds.

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::SpecialOffersConfig;
