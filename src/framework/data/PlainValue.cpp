/*
 * Turns JSON values into the plain field types and artifact items back into JSON. The numeric
 * overloads go through the one for double, which checks the limits, and then add what their own
 * type needs.
 */
#include "framework/data/PlainValue.h"

#include <chrono>

namespace PlainValue {

bool Decode(const Json& json, bool& value, Limits) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool Decode(const Json& json, double& value, Limits limits) {
    if (!json.is_number()) return false;
    value = json.get<double>();
    // The value is already assigned when the range check fails, so callers must drop it on false.
    return value >= limits.min && value <= limits.max;
}

bool Decode(const Json& json, float& value, Limits limits) {
    double number = 0;
    if (!Decode(json, number, limits)) return false;
    value = float(number);
    return true;
}

bool Decode(const Json& json, int& value, Limits limits) {
    double number = 0;
    // Passes 3.0 but not 3.5. The size is checked before the cast, because casting a double that
    // does not fit an int is undefined.
    if (!Decode(json, number, limits) || number != std::floor(number) || std::abs(number) > INT32_MAX) return false;
    value = int(number);
    return true;
}

bool Decode(const Json& json, int64_t& value, Limits) {
    using namespace std::chrono;
    using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
    constexpr sys_days origin = year(1) / 1 / 1;
    constexpr Ticks earliest = sys_days(1900y / 1 / 1) - origin, latest = sys_days(2200y / 1 / 1) - origin;
    constexpr int64_t utcFlag = int64_t{1} << 62;

    if (!json.is_number_integer()) return false;
    value = json.get<int64_t>();
    // The flag is masked off so that a UTC and a local date are compared on the same scale. A
    // negative number keeps its sign bit and fails as too early, and so does the flag alone, which
    // leaves 0.
    const Ticks date(value & ~utcFlag);
    return value == 0 || (date >= earliest && date <= latest);
}

bool Decode(const Json& json, std::string& value, Limits) {
    constexpr size_t longestText = 256;  // Bytes.
    if (!json.is_string()) return false;
    value = json.get<std::string>();
    return value.size() <= longestText;
}

bool Decode(const Json& json, ArtifactItem& value, Limits limits) {
    const auto member = [&](const char* key, int& field, Limits range) {
        // One missing member makes the whole item unusable.
        return json.contains(key) && Decode(json[key], field, range);
    };
    // Only the lower limit comes from the caller: -1 there admits an empty slot, while the upper
    // ends follow the enumerations.
    return member("state", value.state, {limits.min, enumCount<ArtifactState> - 1}) &&
           member("id", value.id, {limits.min, enumCount<ArtifactFamily> - 1}) &&
           member("count", value.count, Limits::count);
}

bool Decode(const Json& json, std::vector<int>& list, Limits limits) {
    // Starts empty, so the list takes exactly the file's length, and a failed read leaves the
    // caller's list alone.
    SavedArray<int> entries;
    if (!Decode(json, entries, limits)) return false;
    list = std::move(entries);
    return true;
}

Json Encode(const ArtifactItem& item) {
    return {{"state", item.state}, {"id", item.id}, {"count", item.count}};
}

}  // namespace PlainValue
