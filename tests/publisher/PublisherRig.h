#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"
#include "playtest/LogRecorder.h"
#include "playtest/TempFolder.h"
#include "publisher/Publisher.h"
#include "publisher/facade/OstrelGlimt.h"
#include "publisher/facade/PublisherSdk.h"
#include "publisher/houseads/HouseAds.h"
#include "publisher/services/AnalyticsService.h"
#include "publisher/services/PrivacyService.h"

#include <gtest/gtest.h>

/// The publisher's services on a bare engine, with no game and no screens.
class PublisherRig : public testing::Test {
protected:
    /// Ends the last run, if any, and starts one on the same data folder. No frame has run yet.
    void Create(Ostrel::PublisherOptions options = {}) {
        engine.reset();
        engine.emplace(
            EngineOptions{.version = "9.9", .dataDir = folder.path(), .syncToDisk = false, .wallClock = wallClock});
        engine->Add<PublisherSdk>();
        engine->Add<Publisher>(std::make_unique<IPublisherScreens>(), std::move(options));
    }

    /// The same, run until the first ads are loaded.
    void Start(bool consent = false, Ostrel::PublisherOptions options = {}) {
        Create(std::move(options));
        if (consent) {
            Publisher::Instance->privacy().SetAdsConsent(true);
            Publisher::Instance->privacy().SetAnalyticsConsent(true);
        }
        Run(0.2f);
    }

    void Run(float seconds) {
        constexpr float frame = 0.02f;
        for (long i = std::lround(seconds / frame); i > 0; --i) engine->Frame(frame);
    }

    /// A handler that adds "y" or "n" to `answers`.
    auto Answer() {
        return [this](bool yes) { answers += yes ? 'y' : 'n'; };
    }

    static Json LibraryState() { return ParseJson(PyxSdk::LogSdkStateSnapshot().value()); }
    /// As the ad library holds them.
    static nlohmann::ordered_json Signals() {
        return nlohmann::ordered_json::parse(LibraryState()["signals"].get<std::string>());
    }

    TempFolder folder;
    LogRecorder log;
    std::function<std::chrono::system_clock::time_point()> wallClock;  ///< The real clock when empty.
    std::string answers;
    std::optional<Engine> engine;
};
