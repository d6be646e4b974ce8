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
    bool IsRewardedVideoAvailable(bool) override { return videoReady && !onScreen; }
    void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, std::string_view) override {
        interstitial = ignoreConditions ? "forced" : "paced";
        done(true);
    }
    void ShowRewardedVideo(std::function<void(bool)> done, std::string_view) override {
        holdVideos ? void(onScreen = std::move(done)) : done(videoWatched);
    }
    /// Ends the video that `holdVideos` kept on screen.
    void EndVideo() { std::exchange(onScreen, nullptr)(videoWatched); }

    bool pacingAllows = false, videoReady = true, videoWatched = true;
    bool holdVideos = false;  ///< A video stays on screen until `EndVideo`.
    std::function<void(bool)> onScreen;
    std::string interstitial = "none";
};
