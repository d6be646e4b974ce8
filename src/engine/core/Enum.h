#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enumeration's values, read from its declaration. For `enum class`es that count up from 0.
namespace EnumDetail {

/// Empty when `Value` has no name: the compiler then prints it as "(Type)7".
template <auto Value>
constexpr std::string_view NameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const size_t start = text.find_last_of(":)") + 1;
    return text[start - 1] == ':' ? text.substr(start) : std::string_view{};
}

template <class E, int N = 0>
constexpr int Count() {
    if constexpr (NameOf<E(N)>().empty()) {
        return N;
    } else {
        return Count<E, N + 1>();
    }
}

template <class E>
inline constexpr auto names = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{NameOf<E(I)>()...};
}
(std::make_integer_sequence<int, Count<E>()>{});

}  // namespace EnumDetail

template <class E>
inline constexpr int enumCount = EnumDetail::Count<E>();

template <class E>
inline constexpr auto enumValues = [] {
    std::array<E, enumCount<E>> values{};
    for (int i = 0; i < enumCount<E>; ++i) values[i] = E(i);
    return values;
}();

/// Empty for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    return int(value) >= 0 && int(value) < enumCount<E> ? EnumDetail::names<E>[int(value)] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (E value : enumValues<E>) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}
