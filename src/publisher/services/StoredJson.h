#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"

#include <optional>
#include <stdexcept>

namespace Ostrel {

/// JSON that keeps its members in the order in which they were added.
using OrderedJson = nlohmann::ordered_json;

/// A record with `ForEachField(self, visit)` as JSON. Empty texts and unset values are written as null.
template <class Record>
OrderedJson ToStoredForm(const Record& record) {
    OrderedJson json = OrderedJson::object();
    Record::ForEachField(record, [&]<class T>(const char* name, const T& value) {
        if constexpr (requires { value.has_value(); })
            json[name] = value ? OrderedJson(*value) : OrderedJson();
        else if constexpr (std::is_same_v<T, std::string>)
            json[name] = value.empty() ? OrderedJson() : OrderedJson(value);
        else
            json[name] = value;
    });
    return json;
}

/// Throws for anything but an object, and for a member of the wrong type. Every stored number is a count or an
/// amount, so it also throws for one that is negative or too large to count on from.
template <class Record>
Record FromStoredForm(const Json& json) {
    Record record;
    const auto& members = json.get_ref<const Json::object_t&>();
    Record::ForEachField(record, [&]<class T>(const char* name, T& value) {
        const auto found = members.find(name);
        if (found == members.end() || found->second.is_null()) return;
        if (found->second.is_number() && (found->second < 0 || found->second > 1e9)) throw std::range_error(name);
        if constexpr (requires { value.has_value(); })
            value = found->second.template get<typename T::value_type>();
        else
            found->second.get_to(value);
    });
    return record;
}

/// What `read` makes of the JSON text under a preference key; an empty value when that is missing or unreadable.
auto ReadStored(std::string_view key, auto read) -> decltype(read(Json())) {
    try {
        return read(ParseJson(Preferences::Instance->GetString(key)));
    } catch (const std::exception&) {
        return {};
    }
}

/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string ToText(const OrderedJson& json) {
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

inline void Store(std::string_view key, const OrderedJson& json) {
    Preferences::Instance->SetString(key, ToText(json));
}

/// Adds a member unless it is empty or unset.
inline void PutIfSet(OrderedJson& json, const char* key, std::string_view text) {
    if (!text.empty()) json[key] = text;
}

template <class T>
void PutIfSet(OrderedJson& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = +*value;  // A flag is promoted to 0 or 1.
}

}  // namespace Ostrel
