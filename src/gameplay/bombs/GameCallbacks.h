#pragma once

#include <functional>

struct GameCallbacks {
    /// Tells a breakable object that one it depends on has begun to fall.
    using FalldownCallback = std::function<void()>;
};
