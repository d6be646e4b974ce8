#include "framework/time/SntpRequest.h"

#include "engine/core/Log.h"

#include <thread>

namespace Quillmere::TimeSystem {

namespace {

uint32_t BigEndian(std::span<const uint8_t> bytes) {
    return uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

}  // namespace

std::shared_ptr<SntpRequest> SntpRequest::Start(HostAddress server) {
    auto request = std::make_shared<SntpRequest>();
    try {
        request->udpClient.emplace();
        std::thread([request, server = std::move(server)] { request->Request(server); }).detach();
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot open UDP port: {}", error.what());
        request->Finish(std::nullopt);
    }
    return request;
}

std::optional<DateTime> SntpRequest::ReadReply(std::span<const uint8_t> reply) {
    constexpr int serverMode = 4, clockUnset = 3, highestStratum = 15;
    if (reply.size() < NTP_BUFFER_SIZE) return std::nullopt;
    const int leap = reply[0] >> 6, mode = reply[0] & 7, stratum = reply[1];
    const uint32_t seconds = BigEndian(reply.subspan(40)), fraction = BigEndian(reply.subspan(44));
    if (mode != serverMode || leap == clockUnset || stratum == 0 || stratum > highestStratum) return std::nullopt;
    if (seconds == 0 && fraction == 0) return std::nullopt;

    // The seconds wrap in 2036; a clear top bit means that they have.
    const DateTime era = seconds >> 31 ? DateTime(1900, 1, 1) : DateTime(2036, 2, 7, 6, 28, 16);
    return era.AddSeconds(seconds + fraction / 4294967295.0);
}

void SntpRequest::Request(const HostAddress& server) {
    try {
        const UdpSocket::Peer peer = UdpSocket::Resolve(server);
        udpClient->Send(peer, std::array<uint8_t, NTP_BUFFER_SIZE>{NTP_HEADER});
        UdpSocket::Datagram reply = udpClient->Receive();
        while (reply.from != peer) reply = udpClient->Receive();
        const std::optional<DateTime> answer = ReadReply(reply.bytes);
        Finish(answer, answer ? "" : "the reply holds no valid time");
    } catch (const std::runtime_error& error) {
        Finish(std::nullopt, error.what());
    }
}

void SntpRequest::Cancel() {
    Finish(std::nullopt, "the socket was closed");
}

void SntpRequest::Finish(std::optional<DateTime> answer, std::string_view failure) {
    const std::scoped_lock lock(finishing);
    if (!isRunning) return;
    if (!failure.empty()) Log::Warning("Cannot get time via NTP: {}", failure);
    if (udpClient) udpClient->Close();
    time = answer;
    isRunning = false;
}

}  // namespace Quillmere::TimeSystem
