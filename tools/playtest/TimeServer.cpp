/*
 * Answers time requests on a thread of its own, one datagram after another, with the time its
 * clock gives. Closing the socket is what ends the loop: Receive throws, Serve returns, and the
 * jthread can then be joined.
 */
#include "playtest/TimeServer.h"

TimeServer::TimeServer(Clock clock, Damage damage)
    : thread([this, clock = std::move(clock), damage = std::move(damage)] { Serve(clock, damage); }) {}

std::vector<uint8_t> TimeServer::Reply(DateTime utc, std::span<const uint8_t> request) {
    const uint64_t ticks = uint64_t((utc - DateTime(1900, 1, 1)).ticks);
    // Turns the rest of a second into 32-bit binary fractions: half a second becomes 0x80000000.
    const uint64_t fraction = (ticks % TimeSpan::ticksPerSecond << 32) / TimeSpan::ticksPerSecond;
    const uint64_t transmitTime = ticks / TimeSpan::ticksPerSecond << 32 | fraction;

    // Fields not set below stay zero, as does the originate time when the request is shorter than
    // 48 bytes.
    std::vector<uint8_t> reply(48);
    reply[0] = 0x24;  // Version 4, server mode.
    reply[1] = 2;     // Stratum.
    // The request's transmit time comes back as the originate time.
    if (request.size() >= 48) std::copy_n(request.begin() + 40, 8, reply.begin() + 24);
    // Network order, highest byte first: byte 40 gets bits 56 to 63, byte 47 the lowest eight.
    for (int i = 0; i < 8; ++i) reply[40 + i] = uint8_t(transmitTime >> (56 - 8 * i));
    return reply;
}

void TimeServer::Serve(const Clock& clock, const Damage& damage) {
    try {
        while (true) {
            const UdpSocket::Datagram request = socket.Receive();
            const std::optional<DateTime> now = clock();
            if (!now) continue;
            std::vector<uint8_t> reply = Reply(*now, request.bytes);
            if (damage) damage(reply);
            socket.Send(request.from, reply);
        }
    } catch (const std::runtime_error&) {
        // The destructor closed the socket.
    }
}
