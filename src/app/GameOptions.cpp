/*
 * Turns the text of a window size into two numbers, or throws.
 */
#include "app/GameOptions.h"

#include <sstream>

#include <fmt/format.h>

Vector2Int ParseSize(std::string_view text) {
    constexpr int smallest = 200, largest = 8192;
    Vector2Int size;
    char cross = 0;
    std::istringstream stream{std::string(text)};
    // "540x960px" fails at `eof`, and "100x960" fails because clamping makes it 200x960.
    if (stream >> size.x >> cross >> size.y && stream.eof() && cross == 'x' &&
        size == glm::clamp(size, smallest, largest)) {
        return size;
    }
    throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}, not '{}'", smallest, largest, text));
}
