/*
 * Tests the clock that asks time servers, from the bytes of one reply up to the choice of server.
 * The fixture opens two loopback sockets and hands their ports to `NTPDate`, which sends its first
 * request to `first` without being told to. A test receives that request, answers it well, badly
 * or late, and then checks the date and the sync state.
 */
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

TEST(SntpRequest, BelievesOnlyAServerThatKnowsTheTimeAndAnswersThisRequest) {
    constexpr uint64_t sent = 0x0123'4567'89AB'CDEF;
    std::vector<uint8_t> good(48);
    // Byte 0 holds version 4 and mode 4, a server's answer, and byte 1 the stratum. The sending
    // time starts at byte 40; 0x80 at the top of its fraction is the half second expected below.
    good[0] = 0x24, good[1] = 1, good[40] = 0xE0, good[44] = 0x80;
    // Echoes the request's nonce with the highest byte first: byte 24 gets 0x01 and byte 31 gets
    // 0xEF.
    for (int i = 0; i < 8; ++i) good[24 + i] = uint8_t(sent >> (56 - 8 * i));
    EXPECT_NEAR((SntpRequest::ReadReply(good, sent).value() - DateTime(2019, 2, 2, 11, 39, 44)).totalSeconds(), 0.5,
                0.001);
    EXPECT_FALSE(SntpRequest::ReadReply(std::span(good).first(47), sent));

    // In order: a client's mode, a leap field of 3 for an unsynchronised clock, strata 0 and 16,
    // no sending time, and a nonce wrong in its first or last byte.
    const std::map<int, uint8_t> spoilers[] = {{{0, 0x23}},        {{0, 0xE4}}, {{1, 0}},    {{1, 16}},
                                               {{40, 0}, {44, 0}}, {{24, 0}},   {{31, 0xEE}}};
    for (const auto& changes : spoilers) {
        std::vector<uint8_t> reply = good;
        for (auto [index, value] : changes) reply[index] = value;
        EXPECT_FALSE(SntpRequest::ReadReply(reply, sent));
    }
    // The 32-bit count of seconds since 1900 wraps in 2036, so this date is right only if the
    // reader places it after the wrap.
    EXPECT_EQ(SntpRequest::ReadReply(TimeServer::Reply({2040, 1, 1}, SntpRequest::Question(sent)), sent),
              DateTime(2040, 1, 1));
}

/// The test itself plays two servers, and answers when and how it likes.
class NTPDateTest : public testing::Test {
protected:
    NTPDateTest() {
        Node::Create("Events").Add<EventsManager>();
        ntp = Node::Create("Time").Add<NTPDate>(
            std::vector<HostAddress>{{"127.0.0.1", first.localPort()}, {"127.0.0.1", second.localPort()}});
    }

    // The reply is taken in on a thread, so this waits for that thread to end. The frame of length
    // 0 then lets the main thread act on the result without moving time on.
    void Answer(UdpSocket& server, const UdpSocket::Datagram& request, DateTime time) {
        server.Send(request.from, TimeServer::Reply(time, request.bytes));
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
    ASSERT_EQ(request.bytes.size(), 48u);
    EXPECT_EQ(request.bytes[0], 0x23);
    // Apart from byte 0, only the last eight bytes are filled, and a reply must echo them.
    const auto zero = [](uint8_t byte) { return byte == 0; };
    const auto bytes = request.bytes.begin();
    EXPECT_TRUE(std::all_of(bytes + 1, bytes + 40, zero));
    EXPECT_FALSE(std::all_of(bytes + 40, request.bytes.end(), zero));

    // The stranger copies the nonce correctly and answers first, so its address is the one thing
    // that gives it away.
    second.Send(request.from, TimeServer::Reply(noon.AddDays(100), request.bytes));
    Answer(first, request, noon);
    EXPECT_TRUE(ntp->IsTimeSyncedRaw());
    // A new sync clears the synced state, but the date keeps counting from the last answer, by
    // real seconds even with game time stopped.
    ntp->SyncTime();
    Time::SetTimeScale(0);
    engine.Frame(10);
    EXPECT_FALSE(ntp->IsTimeSyncedRaw());
    EXPECT_EQ(ntp->CurDate(), noon.AddSeconds(10));
}

TEST_F(NTPDateTest, RefusesAReplyForgedWithTheServersAddressButAGuessedNonce) {
    const UdpSocket::Datagram request = first.Receive();
    std::vector<uint8_t> guessed = request.bytes;
    guessed[47] ^= 1;
    // Sent from the server's own address and port, as a forger on this machine can.
    Answer(first, {request.from, guessed}, {2040, 1, 1});
    EXPECT_FALSE(ntp->IsTimeSyncedRaw());
    EXPECT_TRUE(log.Has("does not answer the request"));
    EXPECT_FALSE(ntp->IsTimeSynced()) << "which asks the next server";
    Answer(second, second.Receive(), noon);
    EXPECT_EQ(ntp->CurDate(), noon);
}

TEST_F(NTPDateTest, GivesUpAfterThreeSecondsAndGoesRoundTheServers) {
    const UdpSocket::Datagram late = first.Receive();
    // A little over the three seconds allowed, so the reply sent next comes too late to count.
    engine.Frame(3.2f);
    Answer(first, late, noon);
    EXPECT_FALSE(ntp->IsTimeSynced());
    second.Receive();
    engine.Frame(3.2f);
    EXPECT_FALSE(ntp->IsTimeSynced());
    Answer(first, first.Receive(), noon);
    EXPECT_TRUE(ntp->IsTimeSynced());
}

TEST_F(NTPDateTest, ANewerSyncSupersedesTheOneInFlight) {
    const UdpSocket::Datagram stale = first.Receive();
    ntp->SyncTime();
    const UdpSocket::Datagram newest = first.Receive();
    EXPECT_NE(stale.bytes, newest.bytes) << "each request has its own nonce";
    EXPECT_TRUE(log.Has("Cannot get time via NTP"));
    // Sent only if the old request used another port. On a shared port the reply would reach the
    // new request, and its wrong nonce would end that attempt.
    if (stale.from != newest.from) first.Send(stale.from, TimeServer::Reply(noon.AddDays(-1), stale.bytes));
    Answer(first, newest, noon);
    EXPECT_EQ(ntp->CurDate(), noon);
}

}  // namespace
