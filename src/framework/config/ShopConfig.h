#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// Which optional sections the shop shows.
struct ShopConfig : RemoteRecord<ShopConfig> {
    static constexpr std::string_view className = "Quillmere.ShopConfig";

    bool vipNoAds = false;
    bool noAdsShopMenu = true;
    bool activeSkipits = false;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::ShopConfig;
