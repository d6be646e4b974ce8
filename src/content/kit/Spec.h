#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <set>

/// One object of a content file, read with checks. A wrong or missing value throws `std::runtime_error` with the
/// object's place in the file. Colours, substance and finish are inherited from the objects around it.
class Spec {
public:
    /// `json` and `parent` must outlive it.
    Spec(const Json& json, const Spec* parent, std::string place);

    const Json& json() const { return object; }
    bool Has(const std::string& key) const { return Find(key); }
    /// Null when it is missing.
    const Json* Find(const std::string& key) const;
    /// The value here or in the nearest object around this one; null when none has it.
    const Json* Inherited(const std::string& key) const;
    const Json& List(const std::string& key) const;

    bool Flag(const std::string& key) const;
    std::string Text(const std::string& key, std::optional<std::string> fallback = {}) const;
    float Number(const std::string& key, std::optional<float> fallback = {}) const;
    /// A number above 0.
    float Length(const std::string& key, std::optional<float> fallback = {}) const;
    /// A whole number from 1 to `most`.
    int Count(const std::string& key, int fallback, int most = 64) const;
    Vector2 Pair(const std::string& key, std::optional<Vector2> fallback = {}) const;
    Vector3 Triple(const std::string& key, std::optional<Vector3> fallback = {}) const;
    /// A list of at least `least` pairs.
    std::vector<Vector2> Points(const std::string& key, size_t least) const;
    /// `value` as a list of `least` to `most` numbers.
    std::vector<float> Numbers(const Json& value, const std::string& key, size_t least, size_t most) const;

    /// "#RRGGBB", or a name from a "colors" table here or further out. From a list, entry `index`, wrapping around.
    Color ToColor(const Json& value, int index = 0) const;
    std::optional<Color> Paint(const std::string& key, int index = 0) const;

    template <class E>
    E ToEnum(const Json& value) const {
        const auto parsed = value.is_string() ? ParseEnum<E>(value.get<std::string>()) : std::nullopt;
        if (!parsed) Fail("unknown value " + value.dump());
        return *parsed;
    }

    /// Calls `visit` with each object of the list `key`, if there is one.
    void ForEach(const std::string& key, const std::function<void(const Spec&)>& visit) const;
    /// Fails on a key that nothing has asked for: a misspelt one would otherwise change a level silently.
    void RejectUnread() const;
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    const Json& Required(const std::string& key) const;
    float ToNumber(const Json& value, const std::string& key) const;

    const Json& object;
    const Spec* parent;
    std::string place;
    mutable std::set<std::string> read{"color", "colors", "substance", "pattern", "edges", "loose", "shading"};
};
