#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/chain_offers/ChainOfferType.h"
#include "framework/config/ChainOffersConfig.h"
#include "ui/frame/RewardBundle.h"

/// Two endless chains of offers that open strictly in order. Every fifth costs videos in one chain, money in the other.
class ChainOffersManager : public Component, public SingleInstance<ChainOffersManager> {
public:
    /// The offer that opens next.
    static int CurrentOffer(ChainOfferType type);
    static bool IsOfferForFree(int id) { return (id + 1) % paidEvery != 0; }
    int MaxAdsToUnlock() const { return config.maxAdsToUnlock; }
    /// The ad chain stands at a paid offer, and today's paid openings are used up.
    bool IsAdChainCapped() const;
    bool AnyChainReady() const;

    /// Always two rewards, and always the same two, but for which artifact and which bombs' designs they are.
    static RewardBundle ChainRewards(int id, ChainOfferType type);

    /// Takes the payment that the current offer asks, and then has the screen open it. Any other offer is ignored.
    void TrySelectOffer(int id, ChainOfferType type);
    /// Grants the current offer and moves that chain on. Returns what it gave.
    static RewardBundle ApplyChainRewards(ChainOfferType type);

private:
    static constexpr int paidEvery = 5;

    void OnCreated() override;
    void OnEnabled() override;
    void NewDayEvent();
    bool PaidOpeningsLeft() const;
    void TrySelectOfferAdsSuccess(bool result) const;

    ChainOffersConfig config;
};
