#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// A host, by name or IPv4 address, and a port.
struct HostAddress {
    /// Reads "HOST" or "HOST:PORT"; nothing when it is neither.
    static std::optional<HostAddress> Parse(std::string_view text, uint16_t defaultPort);

    std::string host;
    uint16_t port = 0;
};
