/*
 * Splits a text at its first colon into host and port, and refuses it unless both are usable.
 */
#include "engine/net/HostAddress.h"

#include <charconv>

std::optional<HostAddress> HostAddress::Parse(std::string_view text, uint16_t defaultPort) {
    const size_t colon = text.find(':');
    HostAddress address{std::string(text.substr(0, colon)), defaultPort};
    if (colon != text.npos) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        // The number must fill the rest: "host:", "host:80x" and "host:70000" all fail, and so
        // does a second colon.
        if (error != std::errc{} || stop != end) return std::nullopt;
    }
    if (address.host.empty() || address.port == 0) return std::nullopt;
    return address;
}
