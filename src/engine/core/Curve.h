#pragma once

#include "engine/core/Color.h"

#include <initializer_list>
#include <vector>

/// A value that changes along a time line, through keys in rising order. It holds still beyond both ends.
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        T value;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

    bool empty() const { return keys.empty(); }
    float duration() const { return keys.empty() ? 0 : keys.back().time; }
    /// Straight from key to key.
    T Evaluate(float time) const { return Sample(time, false); }
    /// Easing out of each key and into the next.
    T EvaluateSmooth(float time) const { return Sample(time, true); }

    std::vector<Key> keys;

private:
    T Sample(float time, bool smooth) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key &from = keys[i - 1], &to = keys[i];
            if (time >= to.time) continue;
            float t = (time - from.time) / (to.time - from.time);
            if (smooth) t = t * t * (3 - 2 * t);
            if constexpr (std::is_same_v<T, Color>) {
                return from.value.Mixed(to.value, t);
            } else {
                return from.value + (to.value - from.value) * t;
            }
        }
        return keys.back().value;
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;
