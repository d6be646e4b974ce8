/*
 * Wraps one blocking IPv4 datagram socket. The constructor binds it to a free port and reads back
 * which one it got; `Resolve` turns a host into a `Peer`, which `Send` takes and `Receive`
 * returns. Addresses and ports in a `Peer` stay in network byte order throughout, so they are
 * copied without conversion. `Close` only marks the socket and wakes a reader, while the
 * destructor releases the descriptor, so no call may still be running by then.
 */
#include "engine/net/UdpSocket.h"

#include <system_error>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// `recvfrom` cuts a longer datagram to this size and drops the rest.
constexpr size_t longestDatagram = 1500;

[[noreturn]] void Fail(int error = errno) {
    throw std::system_error(error, std::generic_category());
}

sockaddr_in ToAddress(UdpSocket::Peer peer) {
    return {.sin_family = AF_INET, .sin_port = peer.port, .sin_addr = {peer.address}};
}

}  // namespace

UdpSocket::UdpSocket(Interface interface) : descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (descriptor < 0) Fail();
    // The port is left at 0, which asks the system to choose one; `getsockname` then overwrites
    // `local` with the result.
    sockaddr_in local = ToAddress({htonl(interface == Interface::any ? INADDR_ANY : INADDR_LOOPBACK)});
    socklen_t size = sizeof local;
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&local), size) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        // `close` may change `errno`, hence the copy.
        const int error = errno;
        close(descriptor);
        Fail(error);
    }
    port = ntohs(local.sin_port);
}

UdpSocket::~UdpSocket() {
    close(descriptor);
}

UdpSocket::Peer UdpSocket::Resolve(const HostAddress& address) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(address.host.c_str(), nullptr, &wanted, &found)) {
        throw std::runtime_error(address.host + ": " + gai_strerror(error));
    }
    const Peer peer{reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr, htons(address.port)};
    freeaddrinfo(found);
    return peer;
}

void UdpSocket::Send(Peer to, std::span<const uint8_t> bytes) {
    RequireOpen();
    const sockaddr_in address = ToAddress(to);
    const auto* target = reinterpret_cast<const sockaddr*>(&address);
    if (sendto(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, target, sizeof address) < 0) Fail();
}

UdpSocket::Datagram UdpSocket::Receive() {
    std::vector<uint8_t> bytes(longestDatagram);
    sockaddr_in from{};
    socklen_t size = sizeof from;
    ssize_t count = 0;
    do {
        count = recvfrom(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
    } while (count < 0 && errno == EINTR);
    // Comes before `count` is looked at: a shutdown can end the wait with a count of 0, which
    // would otherwise pass for an empty datagram.
    RequireOpen();
    if (count < 0) Fail();
    bytes.resize(size_t(count));
    return {{from.sin_addr.s_addr, from.sin_port}, std::move(bytes)};
}

void UdpSocket::Close() {
    // Set before the shutdown, so that the reader it wakes finds the flag already up.
    closed = true;
    // On an unconnected socket this reports an error, but it does wake the reader.
    shutdown(descriptor, SHUT_RDWR);
}

void UdpSocket::RequireOpen() const {
    if (closed) throw std::runtime_error("the socket was closed");
}
