/*
 * Lists the keys of the special offers, one status and one timer per `LimitedOfferType`, and of
 * the offer chains.
 */
#include "framework/data/DataOffers.h"

#include "features/special_offers/LimitedOfferType.h"
#include "framework/data/SaveKeys.h"

void DataOffers::ListKeys(SaveKeys& keys) {
    constexpr int offers = enumCount<LimitedOfferType>;
    const auto areOfferTimers = [](const SavedArray<int>& ids) {
        return std::ranges::all_of(ids, [](int id) { return id == 0 || id >= 5; });  // The offers' timers are 5 to 7.
    };
    keys(FIELD(offer_status), Filled(offers, 0), {0, 4});
    // Range and check work together: 0, 5, 6 and 7 pass, while 3 lies in the range but fails the
    // check.
    keys(FIELD(offer_timer_id), Filled(offers, 0), {0, 7}, areOfferTimers);
    keys(FIELD(chain_offers_opened), Filled(2, 0));
    keys(FIELD(chain_ad_offers_watched), 0);
    keys(FIELD(chain_ad_offers_opened), 0);
    keys(FIELD(chain_offer_iap_unlocked), false);
}
