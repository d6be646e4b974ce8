#pragma once

#include "engine/net/UdpSocket.h"
#include "framework/time/DateTime.h"

#include <memory>
#include <mutex>

namespace Quillmere::TimeSystem {

/// One question to a time server (RFC 4330), asked on a thread of its own. Nobody ever waits for that thread, since a
/// name lookup cannot be interrupted; once cancelled it touches nothing but this object.
class SntpRequest {
public:
    static constexpr size_t NTP_BUFFER_SIZE = 48;
    static constexpr uint8_t NTP_HEADER = 0x23;  ///< Version 4, client mode.

    static std::shared_ptr<SntpRequest> Start(HostAddress server);
    /// The transmit time in UTC; nothing unless `reply` comes from a server that knows the time and answers the request
    /// whose transmit time was `sent`.
    static std::optional<DateTime> ReadReply(std::span<const uint8_t> reply, uint64_t sent);
    /// A request whose transmit time is `sent`.
    static std::array<uint8_t, NTP_BUFFER_SIZE> Question(uint64_t sent);

    bool running() const { return isRunning; }
    /// Only once it has stopped running.
    std::optional<DateTime> answer() const { return time; }
    void Cancel();

private:
    void Request(const HostAddress& server);
    /// Ends the request, unless it already has; a `failure` is logged.
    void Finish(std::optional<DateTime> answer, std::string_view failure = {});

    std::optional<UdpSocket> udpClient;
    std::mutex finishing;
    std::optional<DateTime> time;
    std::atomic<bool> isRunning = true;
};

}  // namespace Quillmere::TimeSystem
