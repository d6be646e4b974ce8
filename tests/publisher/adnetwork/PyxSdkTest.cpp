/*
 * Checks the layer between the game and the native ad library from both sides. Downwards, a
 * recording plugin shows which calls start-up makes and in what order. Upwards,
 * `HouseAds::Instance->Emit` feeds in event text as the library would, `Run` lets frames pass so
 * that queued callbacks are worked off, and the outcome is read from `answers`, the log or a
 * counter. `Answer()` adds 'y' or 'n' to `answers`. Impressions bypass the queue: they reach their
 * subscribers on the library's own thread.
 */
#include "publisher/PublisherRig.h"
#include "publisher/adnetwork/PyxEventExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxPreferences.h"
#include "publisher/adnetwork/PyxSdkCallbacks.h"

namespace {

using PyxSdkTest = PublisherRig;

TEST_F(PyxSdkTest, StartUpSendsParametersAndSwitchesBeforeInitialising) {
    Create({.adLibrary = false});
    std::string calls;
    const auto plugin = std::make_shared<NativeClass>();
    for (const char* name :
         {"initialize", "setSdkParameter", "setPublisherSignals", "setVerboseLogging", "setTestMode"}) {
        // `name` is copied into the handler because the loop variable is gone by the time the
        // library is called, while `calls` is shared by reference so that the five methods write
        // one sequence.
        plugin->methods[name] = [&, name](NativeClass::Arguments arguments) {
            calls += name;
            for (const NativeValue& argument : arguments) {
                if (const auto* text = std::get_if<std::string>(&argument)) calls += " " + *text;
                if (const bool* flag = std::get_if<bool>(&argument)) calls += *flag ? " on" : " off";
            }
            calls += "; ";
            return NativeValue{};
        };
    }
    NativeBridge::Instance->Register("io.pyx.halvernplugin.publisher.PyxHalvernPlugin", plugin);
    PyxPreferences::SetDebugModeEnabled(true);
    Run(0.1f);
    // Without consent the signals hold the version alone and `tcf_mode` is 2. Parameters and
    // switches have to come before `initialize`, so the whole text is compared, order included.
    EXPECT_EQ(
        std::exchange(calls, {}),
        R"(setPublisherSignals {"halvern_version":"9.9"}; setSdkParameter enable_self_attribution_tracking true; )"
        "setSdkParameter tcf_mode 2; setTestMode off; setVerboseLogging on; "
        "setSdkParameter diagnostic_sampling_percentage 100; initialize; ");

    // A second start in the same run sends the parameters again but makes no second `initialize`
    // call. With consent `tcf_mode` becomes 1, and the caller's own pair goes in before it.
    PyxSdk::Initialize(Ostrel::PYX::PyxSdkInitializationMode::Standalone, true, {{"a", "b"}}, {});
    EXPECT_EQ(
        calls,
        "setSdkParameter enable_self_attribution_tracking true; setSdkParameter a b; setSdkParameter tcf_mode 1; ");
}

TEST_F(PyxSdkTest, ABadEventIsLoggedAndTheNextStillArrives) {
    Start();
    PyxSdkCallbacks::Rewarded.OnAdHidden.Add("test", [&](bool rewardUser, const PyxAdInfo&) { Answer()(rewardUser); });
    PyxSdkCallbacks::Interstitial.OnAdClicked.Add("test", [](auto&) { throw std::runtime_error("click"); });
    PyxSdkCallbacks::Interstitial.OnAdImpression.Add("test", [](auto&) { throw std::runtime_error("impression"); });
    // The first four reach no subscriber. A click is queued, so its exception is caught by the
    // executor; an impression is raised at once, so its exception is caught around the event and
    // the line names that event.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": )", "Publisher callback execution failed: "},
        {"null", "Failed to forward event due to invalid event data"},
        {R"({"id": 1})", "Event name is missing in the forwarded event data"},
        {R"({"name": "OnInterstitialOddEvent"})", "Unknown PYX Ads event fired: OnInterstitialOddEvent"},
        {R"({"name": "OnInterstitialClickedEvent"})", "[PyxEventExecutor] Exception during event execution: click"},
        {R"({"name": "OnInterstitialImpressionEvent"})", "Error in event: OnInterstitialImpressionEvent, impression"},
    };
    for (const auto& [event, line] : cases) {
        HouseAds::Instance->Emit(event);
        // A missing `rewardUser` counts as true, and the text "FALSE" as false in spite of its
        // capitals. Each round therefore adds "yn", provided that the bad event before them
        // stopped nothing.
        HouseAds::Instance->Emit(R"({"name": "OnRewardedAdHiddenEvent"})");
        HouseAds::Instance->Emit(R"({"name": "OnRewardedAdHiddenEvent", "rewardUser": "FALSE"})");
        Run(0.04f);
        EXPECT_TRUE(log.Has(line)) << line;
        EXPECT_EQ(std::exchange(answers, {}), "yn");
    }
}

TEST_F(PyxSdkTest, TheLogKeepsToItsLevelAndWarnsOfCrowdedEvents) {
    Start();
    struct Lines : PyxLogger::ICustomLogger {
        void Log(std::string_view, std::string_view message, PyxLogger::LogLevel) override {
            (text += message) += "; ";
        }
        std::string text;
    };
    const auto lines = std::make_shared<Lines>();
    PyxLogger::SetCustomLogger(lines);
    using enum PyxLogger::LogLevel;
    // `None` silences even errors, so the first round adds nothing, `Warning` adds "e; w; " and
    // `Debug` adds "e; w; d; ".
    for (const PyxLogger::LogLevel level : {None, Warning, Debug}) {
        PyxLogger::CurrentLogLevel = level;
        PyxLogger::LogError("e");
        PyxLogger::LogWarning("w");
        PyxLogger::LogDebug("d");
    }
    EXPECT_EQ(std::exchange(lines->text, {}), "e; w; e; w; d; ");

    PyxLogger::CurrentLogLevel = Warning;
    for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"})
        PyxSdkCallbacks::Interstitial.OnAdDisplayed.Add(name, [](auto&) {});
    // The warning comes when the event is raised, not when the sixth handler is added: two raises
    // give two lines.
    for (int i = 0; i < 2; ++i) HouseAds::Instance->Emit(R"({"name": "OnInterstitialDisplayedEvent"})");
    HouseAds::Instance->Emit(R"({"name": "OnRewardedAdDisplayedEvent"})");
    Run(0.04f);
    EXPECT_EQ(lines->text, "Event h6 has too many subscribers (>5); Event h6 has too many subscribers (>5); ")
        << "one warning for each crowded event, and none for an event that nobody hears";
}

TEST_F(PyxSdkTest, NumbersMayComeAsText) {
    const Json event =
        ParseJson(R"({"a": "12", "b": " 1,200 ", "c": 1.5, "d": "x", "e": 3e9, "f": null, "g": "-2e1"})");
    // The fallback is -1. Spaces, separators and exponents are read from text, so " 1,200 " gives
    // 1200 and "-2e1" gives -20. The fraction 1.5, the 3e9 that is too large for a 32-bit int,
    // null and the absent key h all fall back.
    for (const auto& [key, value] :
         {std::pair{"a", 12}, {"b", 1200}, {"c", -1}, {"d", -1}, {"e", -1}, {"f", -1}, {"g", -20}, {"h", -1}})
        EXPECT_EQ(PyxSdkUtils::GetIntFromDictionary(event, key, -1), value) << key;
    EXPECT_EQ(PyxAdInfo::From({{"revenue", "0.25"}}).Revenue, 0.25);
}

TEST_F(PyxSdkTest, AnActionQueuedByAnActionWaitsForTheNextFrame) {
    Start();
    // Each `Run` below lasts one frame. An action added while the queue is being worked off has to
    // wait, or one that keeps queuing itself would hold up the frame for ever.
    PyxEventExecutor::ExecuteOnMainThread([&] { PyxEventExecutor::ExecuteOnMainThread([&] { answers += 'y'; }); });
    Run(0.02f);
    EXPECT_EQ(answers, "");
    Run(0.02f);
    EXPECT_EQ(answers, "y");
}

TEST_F(PyxSdkTest, ImpressionsStayOnTheLibrarysThreadWhileTheMainOneWorks) {
    Start(true);
    constexpr int count = 300;
    // Atomic because the library's thread adds to it and the main thread reads it.
    std::atomic<int> offMain = 0;
    // `main` is evaluated here, on the main thread, when the subscription is made.
    PyxSdkCallbacks::Rewarded.OnAdImpression.Add("test", [&, main = std::this_thread::get_id()](auto&) {
        offMain += std::this_thread::get_id() != main;
        PyxLogger::LogDebug("impression");
    });
    for (int i = 0; i < count; ++i)
        HouseAds::Instance->Emit(R"({"name": "OnRewardedAdImpressionEvent", "revenue": 1})");
    Run(0.02f);
    // While impressions may still be arriving, the main thread changes the same list of handlers,
    // the log level and the ad records, so these must bear use from two threads.
    for (int i = 0; i < 50; ++i) {
        PyxSdkCallbacks::Rewarded.OnAdImpression.Add("passing", [](auto&) {});
        PyxSdkCallbacks::Rewarded.OnAdImpression.Remove("passing");
        PyxLogger::CurrentLogLevel = PyxLogger::LogLevel::Warning;
        AnalyticsService::Instance->TrackAd(Ostrel::AdFormat::Rewarded, AnalyticsService::AdMoment::closed, {"id"});
    }
    Run(0.02f);
    EXPECT_EQ(offMain, count);
}

}  // namespace
