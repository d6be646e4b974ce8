#pragma once

#include "framework/data/IAPTypes.h"
#include "ui/frame/RewardBundle.h"

/// The two products that remove the ads, `noads` and `noads_vip`, and the gifts that come with them.
namespace NoAdsOffer {

/// The no-ads card, then the gifts. `noads` holds more gems while it is sold beside the VIP pack.
RewardBundle Contents(IAPTypes product);
/// With the struck-out old price.
std::string PriceText(IAPTypes product);
/// The term that says which ads go.
const char* InfoTerm();
void ApplyOfferReward(IAPTypes product);

}  // namespace NoAdsOffer
