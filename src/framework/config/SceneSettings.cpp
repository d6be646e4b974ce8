/*
 * Turns a JSON object into a `SceneSettings` and refuses whatever it cannot place. One table of
 * names and members drives the reading: a member that is found is converted, stored and struck
 * from the document, so anything left at the end is an unknown name. Members that are left out
 * keep their defaults.
 */
#include "framework/config/SceneSettings.h"

#include "engine/core/Enum.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace {

// A new setting must be added here as well, or a file that names it is rejected.
void ForEachMember(SceneSettings& settings, auto visit) {
    visit("LevelMode", settings.LevelMode);
    visit("BonusType", settings.BonusType);
    visit("ActiveChanger", settings.ActiveChanger);
    visit("ShowMultipliers", settings.ShowMultipliers);
    visit("ShowScales", settings.ShowScales);
    visit("AutoRun", settings.AutoRun);
    visit("ADS_TEST", settings.ADS_TEST);
    visit("DeleteData", settings.DeleteData);
    visit("isCreativeActive", settings.isCreativeActive);
    visit("ActiveHAND", settings.ActiveHAND);
    visit("chinaEdition", settings.chinaEdition);
    visit("adLibrary", settings.adLibrary);
    visit("adMediation", settings.adMediation);
    visit("debugMenu", settings.debugMenu);
}

/// An enumeration is given by its value's name or number.
template <class T>
bool ReadValue(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        // For `LevelMode`, both 1 and "cannon" select `cannon`; a number or name without a value
        // makes the read fail.
        const auto found = std::ranges::find_if(
            enumValues<T>, [&](T candidate) { return json == int(candidate) || json == EnumName(candidate); });
        if (found == enumValues<T>.end()) return false;
        value = *found;
    } else {
        // A flag has to be true or false; 1 is refused.
        if (std::is_same_v<T, bool> ? !json.is_boolean() : !json.is_number()) return false;
        value = json.get<T>();
    }
    return true;
}

}  // namespace

SceneSettings SceneSettings::Read(const std::filesystem::path& file) {
    auto fail = [&](const std::string& reason) { throw std::runtime_error(file.string() + ": " + reason); };
    Json document = ReadJsonFile(file);
    if (!document.is_object()) fail("expected a JSON object");

    SceneSettings settings;
    ForEachMember(settings, [&](const char* name, auto& value) {
        if (!document.contains(name)) return;
        if (!ReadValue(document[name], value)) fail(fmt::format("{} cannot be {}", name, document[name].dump()));
        document.erase(name);
    });
    if (!document.empty()) fail("there is no setting " + Json(document.begin().key()).dump());
    return settings;
}

const SceneSettings& SceneSettings::current() {
    static const SceneSettings defaults;
    // The reference points into the service while there is one, so it must not be kept beyond that
    // service's life.
    return ActiveSceneSettings::Instance ? ActiveSceneSettings::Instance->values : defaults;
}
