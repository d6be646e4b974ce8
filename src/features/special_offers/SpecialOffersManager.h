#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/special_offers/LimitedOfferType.h"
#include "framework/config/SpecialOffersConfig.h"
#include "framework/time/TimerType.h"
#include "ui/frame/RewardBundle.h"

/// Ten timed bundles that come on sale in turn, three at most at a time. An `id` is a `LimitedOfferType`.
class SpecialOffersManager : public Component, public SingleInstance<SpecialOffersManager> {
public:
    /// The values of `DataOffers::offer_status`. An activated offer waits for the hub to show it.
    enum Status { none, activated, shown, expired, bought };
    static constexpr int maxOffers = enumCount<LimitedOfferType>;

    void ActivateBeginOffers();
    /// Below 0: the next offer of the cycle.
    void ActivateNewOffer(int forceOfferID);
    /// Puts the first waiting offer on sale and opens its popup. True if an offer now covers the hub.
    bool TryToShowNewOffer();
    void RemoveOffer(int id, Status result);
    /// Queues the barrels after three lost levels; otherwise keeps the delay running while there is no offer.
    void RefreshNewOfferTimer();

    static bool GetOfferStatus(int id);
    static TimerType OfferTimer(int id);
    /// Seconds until the first offer ends; `TimeManager::unsynced`, or `notRunning` when none is on sale.
    static float GetSmallestTimer();
    static void SetNewOfferTimer(TimerType type, float time);
    static void StopOfferTimer(TimerType type);
    float NewSpecialOfferDelay() const { return config.newSpecialOfferDelay; }

    static bool HasArtifact(int id);
    /// The one line that gives the offer its name.
    static RewardBundle MainReward(int id);
    static RewardBundle CurrencyRewards(int id);

    void TryBuyOffer(int id);
    /// Only for `IAPSystem`'s grant.
    void ApplyOfferReward(int id);

private:
    static constexpr float timerRefreshDelay = 1;  ///< Seconds between two looks at the delay.

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void RefreshTimeSync(bool synced);
    /// Gives a waiting offer a countdown; with all three in use it is dropped, and the answer is false.
    bool CalculateOfferTimer(int id) const;
    void BuyOfferCallBack(bool result) const;

    SpecialOffersConfig config;
    RewardBundle granted;  ///< By the last purchase, for its popup.
    float timerRefresh = 0;
    bool activeTimer = false;
};
