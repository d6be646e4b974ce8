#pragma once

#include "economy/ads/AdsRvTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/packs/PackRewardState.h"
#include "framework/data/IAPTypes.h"

class Node;
class RewardBundle;

/// Four packs for each of day, week and month, each claimed once a period. Pack 0 costs a video; the others are
/// unlocked for good by their offer.
class PackRewardsManager : public Component, public SingleInstance<PackRewardsManager> {
public:
    enum Type { daily, weekly, monthly };
    static constexpr int typeCount = 3, packMaxCount = 4;

    static PackRewardState GetPackItemState(int type, int id);
    static bool AnyPackReady(int type);
    static bool AnyPackReady();
    static RewardBundle PackReward(int type, int id);
    /// For ids from 1.
    static IAPTypes OfferOf(int type, int id);
    static AdsRvTypes VideoOf(int type) { return AdsRvTypes(int(AdsRvTypes::daily_pack) + type); }

    /// Into `rewardTransform`, the cards of a preview. Without one, the reward popup, which grants when it closes.
    static void PreparePackItem(int type, int id, Node* rewardTransform = nullptr);
    static void ClaimPack(int type, int id);
    /// The same, after a video.
    void ClaimPackAds(int type, int id);
    static void PurchaseUnlockPack(int type, int id);

private:
    static void ApplyPackItemReward(int type, int id, const RewardBundle& shown);
    static void ClaimPackAdsCallback(int type, int id, bool watched);
    static void PurchaseUnlockPackCallBack(bool bought);
    static void StartPeriod(Type type);

    void OnEnabled() override;
    void NewDayEvent() { StartPeriod(daily); }
    void NewWeekEvent() { StartPeriod(weekly); }
    void NewMonthEvent() { StartPeriod(monthly); }
};
