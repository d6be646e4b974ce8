#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/data/ArtifactItem.h"
#include "framework/data/Limits.h"
#include "framework/data/SavedArray.h"

#include <map>
#include <optional>

/// A field's name as its key, then the field.
#define FIELD(name) #name, name

/// Fields to JSON and back. Enumerations are numbers, records and maps are objects.
/// `Decode` trusts nothing: it answers false for a wrong type or a number beyond the limits, and may by then have
/// changed part of `value`.
namespace PlainValue {

inline constexpr size_t longestArray = 100'000;

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Whole numbers are counts and all others amounts, unless a field says otherwise.
template <class T>
constexpr Limits UsualLimits() {
    if constexpr (requires { typename T::mapped_type; }) {
        return UsualLimits<typename T::mapped_type>();
    } else if constexpr (requires { typename T::value_type; }) {
        return UsualLimits<typename T::value_type>();
    } else {
        return std::is_floating_point_v<T> ? Limits::amount : Limits::count;
    }
}

bool Decode(const Json& json, bool& value, Limits);
bool Decode(const Json& json, int& value, Limits limits);
bool Decode(const Json& json, float& value, Limits limits);
bool Decode(const Json& json, double& value, Limits limits);
/// A stored date: none, or one that the calendar can work with.
bool Decode(const Json& json, int64_t& value, Limits);
bool Decode(const Json& json, std::string& value, Limits);
/// An empty slot passes only if the limits allow -1.
bool Decode(const Json& json, ArtifactItem& value, Limits limits);
bool Decode(const Json& json, std::vector<int>& list, Limits limits);

template <Enumeration E>
bool Decode(const Json& json, E& value, Limits) {
    int number = 0;
    if (!Decode(json, number, Limits::Index(enumCount<E>))) return false;
    value = E(number);
    return true;
}

/// Null leaves it as it is.
template <class T>
bool Decode(const Json& json, std::optional<T>& value, Limits limits) {
    if (json.is_null()) return true;
    T present{};
    if (!Decode(json, present, limits)) return false;
    value = std::move(present);
    return true;
}

/// Entries that `json` lacks keep what `array` holds.
template <class T>
bool Decode(const Json& json, SavedArray<T>& array, Limits limits) {
    if (!json.is_array() || json.size() > longestArray) return false;
    if (json.size() > array.size() || !limits.padded) array.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        T entry = array[i];
        if (!Decode(json[i], entry, limits)) return false;
        array[i] = std::move(entry);
    }
    return true;
}

template <Enumeration E, class T>
bool Decode(const Json& json, std::map<E, T>& map, Limits limits) {
    if (!json.is_object()) return false;
    map.clear();
    for (E key : enumValues<E>) {
        const auto found = json.find(std::to_string(int(key)));
        if (found != json.end() && !Decode(*found, map[key], limits)) return false;
    }
    return map.size() == json.size();
}

template <class T>
Json Encode(const T& value) {
    return Json(value);
}

Json Encode(const ArtifactItem& item);

template <class T>
Json Encode(const SavedArray<T>& array) {
    Json json = Json::array();
    for (const T& entry : array) json.push_back(Encode(entry));
    return json;
}

template <Enumeration E, class T>
Json Encode(const std::map<E, T>& map) {
    Json json = Json::object();
    for (const auto& [key, value] : map) json[std::to_string(int(key))] = Encode(value);
    return json;
}

/// Sets `field` from `key` of `object`, if that is there and usable. An unusable one is logged under `source`.
template <class T>
void ReadKey(const Json& object, std::string_view source, const char* key, T& field, Limits limits,
             bool (*accept)(const T&) = nullptr) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    T value = field;
    if (Decode(*found, value, limits) && (!accept || accept(value))) {
        field = std::move(value);
    } else {
        Log::Warning("{}: \"{}\" holds an unusable value. Use its default.", source, key);
    }
}

}  // namespace PlainValue
