#pragma once

#include "engine/net/HostAddress.h"

#include <atomic>
#include <span>
#include <vector>

/// An IPv4 datagram socket on a port of the system's choosing. Its calls block, so they belong on a worker thread;
/// failures throw `std::runtime_error`.
class UdpSocket {
public:
    enum class Interface { any, loopback };

    /// Both in network byte order.
    struct Peer {
        uint32_t address = 0;
        uint16_t port = 0;

        bool operator==(const Peer&) const = default;
    };

    struct Datagram {
        Peer from;
        std::vector<uint8_t> bytes;
    };

    explicit UdpSocket(Interface interface = Interface::any);
    ~UdpSocket();

    /// Looks the name up, which may take long and cannot be interrupted.
    static Peer Resolve(const HostAddress& address);

    uint16_t localPort() const { return port; }
    void Send(Peer to, std::span<const uint8_t> bytes);
    Datagram Receive();
    /// From any thread: a waiting `Receive` and every later call fail.
    void Close();

private:
    void RequireOpen() const;

    int descriptor;  ///< Kept until destruction, so that no other thread can meet its number reused.
    uint16_t port = 0;
    std::atomic<bool> closed = false;
};
