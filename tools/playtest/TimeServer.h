#pragma once

#include "engine/net/UdpSocket.h"
#include "framework/time/DateTime.h"

#include <functional>
#include <thread>

/// An SNTP server on 127.0.0.1 that tells whatever time it is given.
class TimeServer {
public:
    /// Runs on the server's thread. No time means no reply.
    using Clock = std::function<std::optional<DateTime>()>;

    /// Runs on the server's thread too: it may change a reply before it is sent.
    using Damage = std::function<void(std::vector<uint8_t>&)>;

    explicit TimeServer(Clock clock, Damage damage = {});
    ~TimeServer() { socket.Close(); }

    /// What a healthy server sends at that UTC time, in answer to `request`.
    static std::vector<uint8_t> Reply(DateTime utc, std::span<const uint8_t> request);

    HostAddress address() const { return {"127.0.0.1", socket.localPort()}; }

private:
    void Serve(const Clock& clock, const Damage& damage);

    UdpSocket socket{UdpSocket::Interface::loopback};
    std::jthread thread;
};
