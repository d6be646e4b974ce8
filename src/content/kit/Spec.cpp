/*
 * Reads one JSON object with checks, and keeps track of which keys were asked for. The readers go
 * through Find, which notes the key; once a part is built, RejectUnread refuses what is left, so a
 * misspelt key becomes an error. Each Spec can point to the one around it, which lets colours and
 * inherited keys be looked up outwards and lets Fail name the whole path. Errors leave as
 * exceptions.
 */
#include "content/kit/Spec.h"

#include <fmt/format.h>

namespace {

constexpr float largest = 10'000;  ///< No length, angle or factor comes near this.

}  // namespace

Spec::Spec(const Json& json, const Spec* parent, std::string place)
    : object(json), parent(parent), place(std::move(place)) {
    if (!json.is_object()) Fail("must be an object");
}

const Json* Spec::Find(const std::string& key) const {
    read.insert(key);
    const auto found = object.find(key);
    // A key set to null counts as absent, so callers use their fallback.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json* Spec::Inherited(const std::string& key) const {
    // A null here still ends the search, and so hides the outer value.
    if (object.contains(key)) return Find(key);
    return parent ? parent->Inherited(key) : nullptr;
}

const Json& Spec::Required(const std::string& key) const {
    const Json* value = Find(key);
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

const Json& Spec::List(const std::string& key) const {
    const Json& list = Required(key);
    if (!list.is_array() || list.empty()) Fail(fmt::format("\"{}\" must be a list with something in it", key));
    return list;
}

bool Spec::Flag(const std::string& key) const {
    const Json* value = Find(key);
    if (value && !value->is_boolean()) Fail(fmt::format("\"{}\" must be true or false", key));
    return value && value->get<bool>();
}

std::string Spec::Text(const std::string& key, std::optional<std::string> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    if (!Required(key).is_string()) Fail(fmt::format("\"{}\" must be a text", key));
    return Required(key);
}

float Spec::ToNumber(const Json& value, const std::string& key) const {
    if (!value.is_number() || std::abs(value.get<double>()) > largest) {
        Fail(fmt::format("\"{}\" takes numbers up to {}", key, largest));
    }
    return value;
}

float Spec::Number(const std::string& key, std::optional<float> fallback) const {
    return fallback && !Has(key) ? *fallback : ToNumber(Required(key), key);
}

float Spec::Length(const std::string& key, std::optional<float> fallback) const {
    const float length = Number(key, fallback);
    // Also checks the fallback, which may be worked out from other keys: a cone of radius 5 with
    // an overhang of -5 fails here on its height of 0.
    if (length <= 0) Fail(fmt::format("\"{}\" must be above 0", key));
    return length;
}

int Spec::Count(const std::string& key, int fallback, int most) const {
    // A computed fallback is clamped to the range, whereas a written number outside it is refused.
    const float count = Number(key, float(std::clamp(fallback, 1, most)));
    if (count < 1 || count > float(most) || count != std::floor(count)) {
        Fail(fmt::format("\"{}\" must be a whole number from 1 to {}", key, most));
    }
    return int(count);
}

std::vector<float> Spec::Numbers(const Json& value, const std::string& key, size_t least, size_t most) const {
    if (!value.is_array() || value.size() < least || value.size() > most) {
        Fail(fmt::format("\"{}\" needs a list of {} numbers", key, least));
    }
    std::vector<float> numbers;
    for (const Json& entry : value) numbers.push_back(ToNumber(entry, key));
    return numbers;
}

Vector2 Spec::Pair(const std::string& key, std::optional<Vector2> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    const auto n = Numbers(Required(key), key, 2, 2);
    return {n[0], n[1]};
}

Vector3 Spec::Triple(const std::string& key, std::optional<Vector3> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    const auto n = Numbers(Required(key), key, 3, 3);
    return {n[0], n[1], n[2]};
}

std::vector<Vector2> Spec::Points(const std::string& key, size_t least) const {
    std::vector<Vector2> points;
    for (const Json& entry : List(key)) {
        const auto n = Numbers(entry, key, 2, 2);
        points.emplace_back(n[0], n[1]);
    }
    if (points.size() < least) Fail(fmt::format("\"{}\" needs at least {} points", key, least));
    return points;
}

Color Spec::ToColor(const Json& value, int index) const {
    // The index wraps, so copies cycle through the list: with 3 colours, index 4 takes the second.
    if (value.is_array() && !value.empty()) return ToColor(value[size_t(index) % value.size()]);
    if (value.is_string()) {
        std::string name = value;
        // Each table may rename the colour, and the search goes on outwards with the new name:
        // "roof" to "red" here, "red" to a # value further out. Since each scope is visited once,
        // names that refer to each other cannot loop for ever.
        for (const Spec* scope = this; scope && !name.starts_with('#'); scope = scope->parent) {
            const Json* table = scope->Find("colors");
            if (table && table->contains(name) && table->at(name).is_string()) name = table->at(name);
        }
        if (const auto color = Color::Parse(name)) return *color;
    }
    Fail("unknown colour " + value.dump());
}

std::optional<Color> Spec::Paint(const std::string& key, int index) const {
    const Json* value = Find(key);
    return value ? std::optional{ToColor(*value, index)} : std::nullopt;
}

void Spec::ForEach(const std::string& key, const std::function<void(const Spec&)>& visit) const {
    // A missing list is fine, but an empty one fails in List.
    if (!Has(key)) return;
    int index = 0;
    // The child holds a pointer to this Spec, so it must not outlive it.
    for (const Json& entry : List(key)) visit(Spec{entry, this, fmt::format("{}[{}]", key, index++)});
}

void Spec::RejectUnread() const {
    for (const auto& [key, value] : object.items()) {
        // Covers the keys of this object alone; those of nested objects are not looked at here.
        if (!read.contains(key)) Fail(fmt::format("unknown key \"{}\"", key));
    }
}

void Spec::Fail(const std::string& reason) const {
    std::string path = place;
    for (const Spec* outer = parent; outer; outer = outer->parent) {
        // Goes outwards and puts each place in front, so "roof" inside "parts[2]" reads "parts[2],
        // roof". The empty place that Site::Build gives its merged Spec adds nothing.
        if (!outer->place.empty()) path = outer->place + (path.empty() ? "" : ", ") + path;
    }
    throw std::runtime_error(path + ": " + reason);
}
