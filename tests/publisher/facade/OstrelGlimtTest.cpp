/*
 * Checks the facade on a bare `PublisherSdk`, without the game: when start-up handlers run, and
 * which record of a remote configuration file a typed lookup returns. The static `OstrelGlimt`
 * calls serve whichever SDK object the test has built.
 */
#include "publisher/facade/OstrelGlimt.h"

#include "engine/core/Json.h"
#include "playtest/LogRecorder.h"
#include "playtest/TempFolder.h"
#include "publisher/facade/PublisherSdk.h"

#include <fstream>

#include <gtest/gtest.h>

namespace {

struct SampleConfig {
    static constexpr std::string_view className = "Test.SampleConfig";
    // A record without a price leaves the default in place.
    void Read(const Json& record) { price = record.value("price", price); }

    int price = 5;
};

TEST(OstrelGlimt, StartUpRunsEachHandlerOnceEvenAfterOneThrows) {
    LogRecorder log;
    PublisherSdk sdk;
    std::string order;
    OstrelGlimt::SubscribeOnInitFinishedEvent([&](auto&) { order += 'a'; });
    OstrelGlimt::SubscribeOnInitFinishedEvent([](auto&) { throw std::runtime_error("oops"); });
    OstrelGlimt::SubscribeOnInitFinishedEvent([&](auto&) { order += 'b'; });
    EXPECT_EQ(order, "");
    // The first frame runs the handlers and the second must not repeat them. One added afterwards
    // runs at once, so 'c' is there without another frame.
    sdk.BeginFrame();
    sdk.BeginFrame();
    OstrelGlimt::SubscribeOnInitFinishedEvent([&](auto&) { order += 'c'; });
    EXPECT_EQ(order, "abc");
    EXPECT_TRUE(log.Has("Exception caught: oops"));
}

TEST(OstrelGlimt, RemoteRecordsFallBackToTheirDefaults) {
    // The first object in the list wins, so the 3 is passed over and 7 is taken. An empty list
    // quietly gives the default 5; a wrong shape or cut-off text gives 5 with a warning.
    const struct {
        const char* document;
        int price;
        bool warns;
    } cases[] = {
        {R"({"Test.SampleConfig": [3, {"price": 7}, {"price": 8}]})", 7, false},
        {R"({"Test.SampleConfig": [], "Test.Other": [{"price": 9}]})", 5, false},
        {R"({"Test.SampleConfig": {"price": 7}})", 5, true},
        {R"([{"price": 7}])", 5, true},
        {R"({"Test.SampleConfig": [{"pri)", 5, true},
    };
    const TempFolder folder;
    for (const auto& [document, price, warns] : cases) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the SDK is built.
        std::ofstream(folder.path() / "remote.json") << document;
        LogRecorder log;
        PublisherSdk sdk({folder.path() / "remote.json"});
        EXPECT_EQ(OstrelGlimt::GetItemOrDefault<SampleConfig>().price, price) << document;
        EXPECT_EQ(log.Has("Remote configuration"), warns) << document;
    }
}

}  // namespace
