/*
 * Asks a time server for the time over UDP on a thread of its own, so that the game never waits
 * for the network. `Start` opens the socket and launches the thread, which sends the question,
 * takes the reply and checks it. Success, failure and `Cancel` all end in `Finish`, where the
 * first to arrive settles the result.
 */
#include "framework/time/SntpRequest.h"

#include "engine/core/Log.h"

#include <random>
#include <thread>

namespace Quillmere::TimeSystem {

namespace {

// Byte offsets in the packet. Both fields take eight bytes: 32 bits of seconds, then 32 bits of
// fraction, high byte first.
constexpr size_t originateAt = 24, transmitAt = 40;

uint32_t BigEndian(std::span<const uint8_t> bytes) {
    return uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

uint64_t BigEndian64(std::span<const uint8_t> bytes) {
    return uint64_t(BigEndian(bytes)) << 32 | BigEndian(bytes.subspan(4));
}

/// A reply echoes the request's transmit time as its originate time. Chosen at random, it cannot be guessed, so a
/// datagram forged with the server's address is told apart from the answer.
uint64_t Nonce() {
    std::random_device source;
    // Zero is drawn again, so a reply that leaves its originate field blank cannot match.
    uint64_t nonce = 0;
    while (nonce == 0) nonce = uint64_t(source()) << 32 | source();
    return nonce;
}

}  // namespace

std::shared_ptr<SntpRequest> SntpRequest::Start(HostAddress server) {
    auto request = std::make_shared<SntpRequest>();
    try {
        request->udpClient.emplace();
        // The thread shares ownership of the request, which therefore outlives a caller that drops
        // it early.
        std::thread([request, server = std::move(server)] { request->Request(server); }).detach();
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot open UDP port: {}", error.what());
        request->Finish(std::nullopt);
    }
    return request;
}

std::array<uint8_t, SntpRequest::NTP_BUFFER_SIZE> SntpRequest::Question(uint64_t sent) {
    std::array<uint8_t, NTP_BUFFER_SIZE> request{NTP_HEADER};
    for (size_t i = 0; i < 8; ++i) request[transmitAt + i] = uint8_t(sent >> (56 - 8 * i));
    return request;
}

std::optional<DateTime> SntpRequest::ReadReply(std::span<const uint8_t> reply, uint64_t sent) {
    constexpr int serverMode = 4, clockUnset = 3, highestStratum = 15;
    if (reply.size() < NTP_BUFFER_SIZE || BigEndian64(reply.subspan(originateAt)) != sent) return std::nullopt;
    // The first byte packs leap, version and mode as 2, 3 and 3 bits: 0x24 reads as leap 0, mode 4
    // and passes, while 0xE4 has leap 3 and is refused.
    const int leap = reply[0] >> 6, mode = reply[0] & 7, stratum = reply[1];
    const uint32_t seconds = BigEndian(reply.subspan(transmitAt)), fraction = BigEndian(reply.subspan(transmitAt + 4));
    if (mode != serverMode || leap == clockUnset || stratum == 0 || stratum > highestStratum) return std::nullopt;
    if (seconds == 0 && fraction == 0) return std::nullopt;

    // The seconds wrap in 2036; a clear top bit means that they have.
    const DateTime era = seconds >> 31 ? DateTime(1900, 1, 1) : DateTime(2036, 2, 7, 6, 28, 16);
    // For example, 3,913,056,000 seconds have the top bit set and give 2024-01-01 00:00:00.
    return era.AddSeconds(seconds + fraction / 4294967295.0);
}

void SntpRequest::Request(const HostAddress& server) {
    try {
        const UdpSocket::Peer peer = UdpSocket::Resolve(server);
        const uint64_t sent = Nonce();
        udpClient->Send(peer, Question(sent));
        // Datagrams from other senders are dropped. The loop has no time limit of its own.
        UdpSocket::Datagram reply = udpClient->Receive();
        while (reply.from != peer) reply = udpClient->Receive();
        const std::optional<DateTime> answer = ReadReply(reply.bytes, sent);
        Finish(answer, answer ? "" : "the reply holds no valid time or does not answer the request");
    } catch (const std::runtime_error& error) {
        Finish(std::nullopt, error.what());
    }
}

void SntpRequest::Cancel() {
    Finish(std::nullopt, "the socket was closed");
}

void SntpRequest::Finish(std::optional<DateTime> answer, std::string_view failure) {
    const std::scoped_lock lock(finishing);
    // After a `Cancel`, the thread's own end comes through here too and must neither log a second
    // warning nor replace the result.
    if (!isRunning) return;
    if (!failure.empty()) Log::Warning("Cannot get time via NTP: {}", failure);
    if (udpClient) udpClient->Close();
    // Written before the flag is cleared, because `NTPDate` reads the answer once the request no
    // longer runs.
    time = answer;
    isRunning = false;
}

}  // namespace Quillmere::TimeSystem
