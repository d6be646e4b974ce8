#pragma once

#include "engine/core/Service.h"

#include <map>
#include <mutex>
#include <string>
#include <variant>

/// Small settings by key, kept across launches. Every change is stored at once. Any thread may use it.
class Preferences : public System, public Service<Preferences> {
public:
    static constexpr const char* fileName = "preferences.json";

    Preferences();

    bool HasKey(std::string_view key) const;
    /// The getters give `fallback` for a key that is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Store() const;

    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
};
