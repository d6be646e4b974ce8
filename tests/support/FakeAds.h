#pragma once

#include "publisher/facade/PublisherSdk.h"

/// An ads service that answers at once, and notes the interstitials that it is asked for.
struct FakeAds : Ostrel::IAdsService {
    /// Takes the place of the running game's.
    static FakeAds& Install() {
        PublisherSdk::Instance->ads = std::make_unique<FakeAds>();
        return static_cast<FakeAds&>(*PublisherSdk::Instance->ads);
    }

    bool IsInterstitialAvailable(bool) override { return true; }
    bool AreInterstitialDisplayConditionsMet() override { return pacingAllows; }
    bool IsRewardedVideoAvailable(bool) override { return videoReady; }
    void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, std::string_view) override {
        interstitial = ignoreConditions ? "forced" : "paced";
        done(true);
    }
    void ShowRewardedVideo(std::function<void(bool)> done, std::string_view) override { done(videoWatched); }

    bool pacingAllows = false, videoReady = true, videoWatched = true;
    std::string interstitial = "none";
};
