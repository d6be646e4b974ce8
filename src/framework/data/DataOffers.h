#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The special offers and the two chains of offers.
class DataOffers : public SaveComponent<DataOffers> {
public:
    static constexpr const char* _path = "dataOffers.es3";

    SavedArray<int> offer_status;    ///< By `LimitedOfferType`: 0 none, 1 activated, 2 on sale, 3 expired, 4 bought.
    SavedArray<int> offer_timer_id;  ///< The `TimerType` of its countdown, or 0.
    SavedArray<int> chain_offers_opened;  ///< By `ChainOfferType`.
    int chain_ad_offers_watched = 0;      ///< Videos towards the current offer.
    int chain_ad_offers_opened = 0;       ///< Today.
    bool chain_offer_iap_unlocked = false;

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataOffers;
