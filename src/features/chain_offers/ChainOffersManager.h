#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/chain_offers/ChainOfferType.h"
#include "framework/config/ChainOffersConfig.h"
#include "ui/frame/RewardBundle.h"

struct OstrelGlimtInitCallbackResult;

/// Two endless chains of offers that open strictly in order. Every fifth costs videos in one chain, money in the other.
class ChainOffersManager : public Component, public SingleInstance<ChainOffersManager> {
public:
    /// The offer that opens next.
    static int CurrentOffer(ChainOfferType type);
    static bool IsOfferForFree(int id) { return (id + 1) % paidEvery != 0; }
    int MaxAdsToUnlock() const { return config.maxAdsToUnlock; }
    int MaxAdsOpensPerDay() const { return config.maxAdsOpensPerDay; }
    bool ChainOffersActive() const { return config.chainOffersActive; }
    /// The ad chain stands at a paid offer, and today's paid openings are used up.
    bool IsAdChainCapped() const;
    bool AnyChainReady() const;

    /// Always two rewards, and always the same two, but for which artifact and which bombs' designs they are.
    static RewardBundle ChainRewards(int id, ChainOfferType type);
    /// Offers open strictly in order.
    static bool ChainAvailableToOpen(int id, ChainOfferType type) { return id == CurrentOffer(type); }

    /// Takes the payment that the current offer asks, and then has the screen open it. Any other offer is ignored.
    void TrySelectOffer(int id, ChainOfferType type);
    /// Into `reward_transform`, the cards of offer `chain_id`. Without one it grants the chain's current offer and
    /// moves the chain on, and returns what it gave.
    static RewardBundle PrepareChainRewards(Node* reward_transform, int chain_id, ChainOfferType type);

private:
    static constexpr int paidEvery = 5;

    /// Moves the chain on past the offer just granted, and saves.
    static void ApplyChainRewards(ChainOfferType type);

    void OnCreated() override;
    void OnOGInitialized(const OstrelGlimtInitCallbackResult& result);
    void OnEnabled() override;
    void NewDayEvent();
    void InitChances() const;
    bool PaidOpeningsLeft() const;
    void TrySelectOfferAdsSuccess(bool result);
    /// With `result`, the screen opens the offer that was asked for.
    void SelectOfferAction(bool result) const;

    ChainOffersConfig config{{}, 0, 0, 0, 0, false};  ///< Zero and off until the SDK has started.
    ChainOfferType chainType = ChainOfferType::ad;    ///< Of the opening under way.
};
