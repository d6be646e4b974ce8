#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

/// An icon by name: a pointer-sized value. Its pixels are not read until it is first rendered.
class Sprite {
public:
    Sprite() = default;
    /// The icon made from `assets/icons/<name>.svg`. An unknown name is logged once and gives the empty sprite.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return entry; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    /// In the picture's pixels; zero for the empty sprite.
    Vector2 size() const;
    /// The largest rectangle of the picture's proportions in the middle of `box`.
    Rect FittedIn(const Rect& box) const;

private:
    struct Entry;
    static const Entry* Find(std::string_view name, bool reportMissing);

    const Entry* entry = nullptr;
};
