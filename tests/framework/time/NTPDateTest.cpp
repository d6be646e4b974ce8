#include "framework/time/NTPDate.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/events/EventsManager.h"
#include "framework/time/SntpRequest.h"
#include "playtest/LogRecorder.h"
#include "playtest/TimeServer.h"

#include <gtest/gtest.h>

namespace {

using Quillmere::TimeSystem::SntpRequest;

constexpr DateTime noon(2027, 5, 12, 12);

TEST(SntpRequest, BelievesOnlyAServerThatKnowsTheTime) {
    std::vector<uint8_t> good(48);
    good[0] = 0x24, good[1] = 1, good[40] = 0xE0, good[44] = 0x80;
    EXPECT_NEAR((SntpRequest::ReadReply(good).value() - DateTime(2019, 2, 2, 11, 39, 44)).totalSeconds(), 0.5, 0.001);
    EXPECT_FALSE(SntpRequest::ReadReply(std::span(good).first(47)));

    const std::map<int, uint8_t> spoilers[] = {{{0, 0x23}}, {{0, 0xE4}}, {{1, 0}}, {{1, 16}}, {{40, 0}, {44, 0}}};
    for (const auto& changes : spoilers) {
        std::vector<uint8_t> reply = good;
        for (auto [index, value] : changes) reply[index] = value;
        EXPECT_FALSE(SntpRequest::ReadReply(reply));
    }
    EXPECT_EQ(SntpRequest::ReadReply(TimeServer::Reply({2040, 1, 1})), DateTime(2040, 1, 1));
}

/// The test itself plays two servers, and answers when and how it likes.
class NTPDateTest : public testing::Test {
protected:
    NTPDateTest() {
        Node::Create("Events").Add<EventsManager>();
        ntp = Node::Create("Time").Add<NTPDate>(
            std::vector<HostAddress>{{"127.0.0.1", first.localPort()}, {"127.0.0.1", second.localPort()}});
    }

    void Answer(UdpSocket& server, UdpSocket::Peer client, DateTime time) {
        server.Send(client, TimeServer::Reply(time));
        while (ntp->threadRunning()) std::this_thread::yield();
        engine.Frame(0);
    }

    LogRecorder log;
    UdpSocket first{UdpSocket::Interface::loopback}, second{UdpSocket::Interface::loopback};
    Engine engine;
    Ref<NTPDate> ntp;
};

TEST_F(NTPDateTest, IgnoresStrangersAndCountsOnInRealTime) {
    const UdpSocket::Datagram request = first.Receive();
    std::vector<uint8_t> expected(48);
    expected[0] = 0x23;
    EXPECT_EQ(request.bytes, expected);

    second.Send(request.from, TimeServer::Reply(noon.AddDays(100)));
    Answer(first, request.from, noon);
    EXPECT_TRUE(ntp->IsTimeSyncedRaw());
    ntp->SyncTime();
    Time::SetTimeScale(0);
    engine.Frame(10);
    EXPECT_FALSE(ntp->IsTimeSyncedRaw());
    EXPECT_EQ(ntp->CurDate(), noon.AddSeconds(10));
}

TEST_F(NTPDateTest, GivesUpAfterThreeSecondsAndGoesRoundTheServers) {
    const UdpSocket::Peer late = first.Receive().from;
    engine.Frame(3.2f);
    Answer(first, late, noon);
    EXPECT_FALSE(ntp->IsTimeSynced());
    second.Receive();
    engine.Frame(3.2f);
    EXPECT_FALSE(ntp->IsTimeSynced());
    Answer(first, first.Receive().from, noon);
    EXPECT_TRUE(ntp->IsTimeSynced());
}

TEST_F(NTPDateTest, ANewerSyncSupersedesTheOneInFlight) {
    const UdpSocket::Peer stale = first.Receive().from;
    ntp->SyncTime();
    const UdpSocket::Peer newest = first.Receive().from;
    EXPECT_TRUE(log.Has("Cannot get time via NTP"));
    if (stale != newest) first.Send(stale, TimeServer::Reply(noon.AddDays(-1)));
    Answer(first, newest, noon);
    EXPECT_EQ(ntp->CurDate(), noon);
}

}  // namespace
