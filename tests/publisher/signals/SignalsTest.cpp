/*
 * Checks the signals, the JSON object about the player, the run and the ads that the ad library is
 * given. With consent it is complete; without, it shrinks to the version. Tests bring ads about in
 * two ways: through the facade with the house library, or by feeding `TrackAd` directly with
 * chosen ids. Some values belong to the run, others to the install and are kept in `Preferences`,
 * so tests also start a second run or look at the stored keys.
 */
#include "publisher/PublisherRig.h"
#include "publisher/debug/DateTimeExtension.h"
#include "publisher/signals/PyxDictionaryConverter.h"

namespace {

using SignalsTest = PublisherRig;
using Moment = AnalyticsService::AdMoment;
using Ostrel::AdFormat;

TEST_F(SignalsTest, MembersComeInOrderAndTheHistoryOutlivesARestart) {
    Start(true, {.adsRemoved = [] { return true; }});
    OstrelGlimt::OnGameStarted("00001", {});
    // These 1.9 seconds of play are reported as a `play_time` of 1: whole seconds, cut off.
    Run(1.9f);
    OstrelGlimt::OnGameFinished(true, 100, {});
    OstrelGlimt::ShowRewardedVideo({}, {});
    Run(2.5f);
    HouseAds::Instance->Click();
    // Closed after 2.5 seconds, before the video has paid, hence `is_skipped` and
    // `has_skip_prior_rv`, with a `duration` of 2.
    HouseAds::Instance->Close();
    Run(0.2f);
    const auto first = Signals();
    EXPECT_EQ(first.dump(), PyxSdk::LogSdkDebugInfo());
    EXPECT_FALSE(first.contains("prev_session_start_date"));
    for (const auto& [key, value] : {std::pair{"play_time", 1},
                                     {"game_count_success", 1},
                                     {"count_req", 3},
                                     {"rv_load_index", 3},
                                     {"has_skip_prior_rv", 1},
                                     {"is_premium", 1}})
        EXPECT_EQ(first[key], value) << key;
    auto record = first["last_x_session_desc"][1];
    // These differ from run to run, so they are taken out before the comparison. `erase` tells
    // whether the member was there, which checks their presence too.
    for (const char* varying : {"crea_id", "review_crea_id", "date"}) EXPECT_TRUE(record.erase(varying));
    EXPECT_EQ(
        record.dump(),
        R"({"placement":"rv","ad_network":"PYX","cpm":0.012,"duration":2,"is_shown":1,"is_clicked":1,"is_skipped":1})");

    // A second run on the same stored data: the ads of the last run become `prev_x_session_desc`,
    // the counts of the install go on, and the run's own revenue starts from 0.
    Start();
    const auto second = Signals();
    std::string keys;
    for (const auto& member : second.items()) keys += member.key() + " ";
    // The order is compared as well as the names. `prev_session_start_date` is new here, since the
    // first run had none before it.
    EXPECT_EQ(keys, "halvern_version oglimt_version plugin_version session_id install_date session_start_date "
                    "prev_session_start_date app_open_count_since_install session_count_since_install qel_user_id "
                    "game_count_since_install game_count perf_metrics game_count_success play_time total_time "
                    "attribution fs_load_index rv_load_index fs_count_since_install rv_count_since_install "
                    "fs_click_count_since_install rv_click_count_since_install rev_gen rev_gen_since_install "
                    "qel_impression_id qel_fs_impression_id qel_rv_impression_id count_req has_last_click "
                    "last_x_session_desc prev_x_session_desc first_x_session_desc has_skip_prior_rv "
                    "purchase_since_install is_premium contextsdk_signals ");
    EXPECT_EQ(second["prev_x_session_desc"], first["last_x_session_desc"]);
    EXPECT_EQ(second["prev_session_start_date"], first["session_start_date"]);
    for (const char* key : {"qel_user_id", "install_date", "rev_gen_since_install", "rv_click_count_since_install",
                            "rv_count_since_install", "game_count_since_install"})
        EXPECT_EQ(second[key], first[key]) << key;
    EXPECT_EQ(second["rev_gen"]["rv"], 0);
    EXPECT_EQ(second["app_open_count_since_install"], 2);
}

TEST_F(SignalsTest, WithdrawnConsentCountsAtOnce) {
    Start(true);
    Publisher::Instance->privacy().SetAdsConsent(false);
    // Taken after the withdrawal, so the last comparison shows that the ad played below adds
    // nothing to the stored history.
    const std::string history = Preferences::Instance->GetString("prev_ad_session_key");
    OstrelGlimt::ShowRewardedVideo(Answer(), {});
    Run(7);
    // The video still plays to its end and pays: the withdrawal stops the data, not the ads.
    EXPECT_EQ(answers, "y");
    EXPECT_EQ(Signals().dump(), R"({"halvern_version":"9.9"})");
    // The running library is told as well, without a new start.
    EXPECT_EQ(LibraryState()["parameters"]["tcf_mode"], "2");
    EXPECT_EQ(Preferences::Instance->GetString("prev_ad_session_key"), history);
}

// The mediation layer does not ask the player again, so the client must not take consent for granted.
TEST_F(SignalsTest, AMediatedStartKeepsToThePlayersConsent) {
    for (const bool consent : {false, true}) {
        Start(consent, {.withMediation = true});
        EXPECT_EQ(Signals().contains("session_id"), consent);
        EXPECT_EQ(LibraryState()["parameters"]["tcf_mode"], consent ? "1" : "2") << consent;
    }
}

TEST_F(SignalsTest, TheRunsFactsAreThoseOfItsStartAndTheAttributionIdComesOnceKnown) {
    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year{2030} / 1 / 1);
    // The clock stands still until the test moves it, so the frames run below add nothing to
    // `total_time`.
    wallClock = [&now] { return now; };
    Start(true);
    AnalyticsService& analytics = *AnalyticsService::Instance;
    const auto first = Signals();
    EXPECT_FALSE(first.contains("mmp_id"));

    OstrelGlimt::OnGameInteractable();
    now += AnalyticsService::sessionTimeout + std::chrono::minutes(1);
    Run(0.1f);
    // Without this the comparisons below would prove little: analytics must have moved on to
    // another session while the signals keep the one that the run started with.
    ASSERT_NE(analytics.session().id, first["session_id"].get<std::string>())
        << "a long absence starts another session";
    analytics.TrackAd(AdFormat::Rewarded, Moment::load_request, {"next"});
    const auto later = Signals();
    for (const char* key : {"session_id", "session_count_since_install", "app_open_count_since_install",
                            "session_start_date", "install_date", "qel_user_id"})
        EXPECT_EQ(later[key], first[key]) << key;
    EXPECT_EQ(later["mmp_id"], first["qel_user_id"]);
    // The timeout and the added minute come to 31 minutes by the wall clock, though a mere tenth
    // of a second was played.
    EXPECT_EQ(later["total_time"], 31 * 60);
}

TEST_F(SignalsTest, TheRunKeepsItsLastTwentyAdsAndTheInstallItsFirst) {
    Create();
    // The data is planted between `Create` and `Start`, so that start-up has to read it. `Cpm`
    // holds text that is no number, and such a record must be dropped without stopping the start.
    for (const char* key :
         {"first_ad_sessions_key", "prev_ad_session_key", "total_ads_revenue_key", "attribution_data_key"})
        Preferences::Instance->SetString(key, R"([{"Cpm": "damaged"}])");
    // The highest 32-bit int: counting one more start would overflow it, so the count begins again
    // and 1 is expected at the end.
    Preferences::Instance->SetString("analytics_storage", R"({"launchCount": 2147483647})");
    Start(true);
    AnalyticsService& analytics = *AnalyticsService::Instance;
    // Start-up has loaded two ads of its own, so ids 2 to 24 are the third to the twenty-fifth.
    // The run keeps the last twenty, 5 to 24. The install keeps the first twenty, up to 19, which
    // stands at 19 - 5 = 14 in the run's list.
    for (int i = 2; i < 25; ++i)
        analytics.TrackAd(AdFormat::Interstitial, Moment::loaded, {std::to_string(i), "net", std::to_string(i)});
    analytics.TrackImpression({AdFormat::Interstitial, 0.5});
    // The app in the first report goes to the next ad closed, 19, and is then used up. The second
    // report, with "UNKNOWN" for an app, neither replaces it nor marks 24.
    analytics.notices.OnAdIncident.Raise({"X,USER_DEFINED_APP", "puzzle", "", "Interstitial"});
    analytics.notices.OnAdIncident.Raise({"USER_DEFINED_APP", "UNKNOWN", "", "Interstitial"});
    // Both closes name another network, but the one given at loading stays. Each counts the last
    // price of 0.5, which makes 1.0.
    for (const char* id : {"19", "24"}) analytics.TrackAd(AdFormat::Interstitial, Moment::closed, {id, "other"});
    analytics.TrackAd(AdFormat::Interstitial, Moment::load_request, {"next"});

    const auto signals = Signals();
    const auto &run = signals["last_x_session_desc"], &install = signals["first_x_session_desc"];
    ASSERT_EQ(run.size(), 20);
    ASSERT_EQ(install.size(), 20);
    EXPECT_EQ(run.front()["crea_id"], "5");
    EXPECT_EQ(install.back(), run[14]);
    EXPECT_EQ(install.back()["ad_network"], "net");
    EXPECT_EQ(install.back()["promoted_app_id"], "puzzle");
    EXPECT_FALSE(run.back().contains("promoted_app_id"));
    EXPECT_EQ(signals["rev_gen_since_install"]["fs"], 1.0) << "a close does not clear the last price";
    EXPECT_EQ(signals["qel_impression_id"], "next");
    EXPECT_TRUE(signals["attribution"].empty());
    EXPECT_EQ(signals["app_open_count_since_install"], 1);
}

TEST_F(SignalsTest, OnlyARewardedVideoClosedUnpaidIsSkippedAndClicksAreKeptAtTheClose) {
    Start(true);
    AnalyticsService& analytics = *AnalyticsService::Instance;
    // Makes a load request before reading, so that the signals take in the steps tracked just
    // before.
    const auto pushed = [&] {
        analytics.TrackAd(AdFormat::Rewarded, Moment::load_request, {"probe"});
        return Signals();
    };
    // Each step starts from the flag that the one before left. The interstitial expects 1 because
    // its close does not touch the 1 of the unpaid video. Showing the next video clears the flag,
    // and a close without word of a reward counts as unpaid.
    const struct {
        AdFormat format;
        Moment moment;
        std::optional<bool> rewarded;
        int skipped;
    } steps[] = {
        {AdFormat::Rewarded, Moment::closed, true, 0},   {AdFormat::Rewarded, Moment::closed, false, 1},
        {AdFormat::Interstitial, Moment::closed, {}, 1}, {AdFormat::Rewarded, Moment::shown, {}, 0},
        {AdFormat::Rewarded, Moment::closed, {}, 1},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        analytics.TrackAd(steps[i].format, steps[i].moment, {.impressionId = "a", .rewarded = steps[i].rewarded});
        EXPECT_EQ(pushed()["has_skip_prior_rv"], steps[i].skipped) << "step " << i;
    }

    analytics.TrackAd(AdFormat::Interstitial, Moment::clicked, {"b"});
    const auto clicked = pushed();
    EXPECT_EQ(clicked["fs_click_count_since_install"], 1);
    EXPECT_EQ(clicked["has_last_click"]["fs"], 1);
    analytics.TrackAd(AdFormat::Rewarded, Moment::closed, {"c"});
    // The signals have the click already, but the stored count waits for the close of an
    // interstitial; closing a rewarded video must not write it.
    EXPECT_EQ(Preferences::Instance->GetInt("fs_click_count_key"), 0);
    analytics.TrackAd(AdFormat::Interstitial, Moment::closed, {"b"});
    EXPECT_EQ(Preferences::Instance->GetInt("fs_click_count_key"), 1);
}

TEST_F(SignalsTest, TextForms) {
    using namespace std::chrono;
    // The 9010 ms are carried over into 9 seconds and 10 ms, and the milliseconds keep three
    // digits.
    EXPECT_EQ(DateTimeExtension::ToIsoFormat(sys_days(2024y / 3 / 5) + 7h + 8min + 9010ms), "2024-03-05T07:08:09.010Z");
    const std::map<std::string, std::string> texts{{"a", "TRUE"}, {"b", "42"}, {"c", "2.0"},  {"d", "x"},
                                                   {"e", "(5)"},  {"f", "5-"}, {"g", "1,500"}};
    // Whole numbers become integers, while a decimal point or a thousands separator gives a
    // floating-point value, so "1,500" turns into 1500.0. Brackets and a trailing minus are not
    // read as negative numbers but stay text.
    EXPECT_EQ(PyxDictionaryConverter::ConvertValues(texts).dump(),
              R"json({"a":true,"b":42,"c":2.0,"d":"x","e":"(5)","f":"5-","g":1500.0})json");
}

}  // namespace
