#pragma once

#include "framework/data/IAPTypes.h"
#include "ui/frame/RewardBundle.h"

/// The two products that remove the ads, `noads` and `noads_vip`, and the gifts that come with them. An offer id is 0
/// for the single pack, 1 for the plain pack beside the VIP pack, 2 for the VIP pack.
namespace NoAdsOffer {

/// Which gifts a product brings in the shop's current layout.
int OfferId(IAPTypes product);
/// The no-ads card, then the gifts.
RewardBundle Contents(int id);
/// The gifts alone.
void GrantGifts(int id);
/// With the struck-out old price.
std::string PriceText(IAPTypes product);
/// The term that says which ads go.
const char* InfoTerm();

}  // namespace NoAdsOffer
