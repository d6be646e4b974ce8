/*
 * Keeps sets of tuning values in Preferences and shows them with tabs and sliders. Add builds the
 * controls for one group, and their input goes out through the group's CreativeTopMenu methods.
 * Change and Reset write to the selected preset, and RefreshValues then reads the whole group
 * back, applies it to the game and moves the sliders. The stored preferences are thus the one
 * source for both the game and the controls.
 */
#include "ui/creative/CreativePresets.h"

#include "engine/storage/Preferences.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/WeatherManager.h"
#include "gameplay/view/CameraManager.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

namespace {

using Value = CreativePresets::Value;

void ApplyLight(float power) {
    // Must be set before the update call, which is not given the value.
    CreativeTopMenu::LightPower = power;
    WeatherManager::Instance->CreativeAppUpdateLightPower();
}

void ApplyFOV(float degrees) {
    CreativeTopMenu::CameraFOV = degrees;
    CameraManager::Instance->CreativeAppRefreshFOV();
}

using Menu = CreativeTopMenu;

// Each row holds the key, the text term, the minimum, the maximum and the neutral value, then how
// to apply it and which menu method its slider calls. The key is part of the preference's name, so
// renaming it loses what was stored.
constexpr Value backgroundValues[] = {{"LightPower", "creative_light", 0, 2, 1, ApplyLight, &Menu::ChangeLightPower}};
constexpr Value cameraValues[] = {
    {"CameraYoffset", "creative_camera_y", -50, 50, 0, [](float v) { Menu::CameraYoffset = v; }, &Menu::ChangeYoffset},
    {"CameraZoffset", "creative_camera_z", -80, 80, 0, [](float v) { Menu::CameraZoffset = v; }, &Menu::ChangeZoffset},
    {"CameraFOV", "creative_fov", -30, 30, 0, ApplyFOV, &Menu::ChangeFOV},
    {"HandsOffset", "creative_hands", -5, 5, 0, [](float v) { Menu::HandsOffset = v; }, &Menu::ChangeHandsOffset},
};
constexpr Value playerValues[] = {
    {"ThrowPower", "creative_throw", 0.25f, 3, 1, [](float v) { Menu::ThrowPower = v; }, &Menu::ChangeThrowPower},
    {"BoomPower", "creative_blast", 0.25f, 10, 1, [](float v) { Menu::BoomPower = v; }, &Menu::ChangeBoomPower},
    {"Difficulty", "creative_difficulty", 0, 20, 7, [](float v) { GameData::data->difficulty = int(v); },
     &Menu::ChangeDifficulty, true},
};

// "LightPower" in preset 2 is stored as "LightPower2". The group is not part of the name, so keys
// must differ across all groups.
std::string KeyOf(const Value& value, int preset) {
    return fmt::format("{}{}", value.key, preset);
}

}  // namespace

// The camera's last field turns seeding off: Restore writes no values for it, and reading falls
// back to the neutral ones.
const CreativePresets::Group CreativePresets::background{"BackgroundPreset", backgroundValues,
                                                         &Menu::SelectBackgroundPreset, &Menu::ResetBackground},
    CreativePresets::camera{"CameraPreset", cameraValues, &Menu::SelectCameraPreset, &Menu::ResetCamera, false},
    CreativePresets::player{"PlayerPreset", playerValues, &Menu::SelectPlayerPreset, &Menu::ResetPlayer};

CreativePresets& CreativePresets::Add(Widget page, const Group& group) {
    auto& tab = page.Add<CreativePresets>(group);
    Widget header = page.Row().Height(Theme::minTap);
    header.Text("creative_preset", Style::item).Width(300).AlignLeft();
    // The lambdas here keep references to the group and its values, so a group must outlive its
    // controls, as the static ones above do.
    const auto select = [&group](int id) { (Menu::Instance->*group.select)(id); };
    tab.marks = header.Tabs({Raw("1"), Raw("2"), Raw("3")}, select).Named("Presets");

    for (int slider = 0; slider < std::ssize(group.values); ++slider) {
        const Value& value = group.values[slider];
        Widget row = page.Row(16).Named(value.key).Height(Theme::minTap);
        row.Text(value.term, Style::body).Width(250).Tall().AlignLeft();
        // The slider reports a share of its range: 0.75 on CameraFOV, from -30 to 30, gives 15.
        const auto slide = [&value](float share) {
            (Menu::Instance->*value.change)(Lerp(value.min, value.max, share));
        };
        // Rows are added in the order of group.values, and RefreshValues pairs the two by index.
        tab.rows.push_back({row.Slider("Slider", slide), row.Text({}, Style::note).Width(100)});
        const auto reset = [&group, slider] { (Menu::Instance->*group.reset)(slider); };
        row.IconButton("Reset", Role::info, "refresh", reset).Size(88);
    }
    return tab;
}

void CreativePresets::Restore() {
    // The preset key is missing until SelectPreset below writes it, so seeding happens once and
    // does not overwrite later changes.
    if (group.seeded && !Preferences::Instance->HasKey(group.presetKey)) {
        for (const Value& value : group.values) {
            for (int id = 0; id < presetCount; ++id) Store(value, id, value.neutral);
        }
    }
    // A stored number outside the presets is pulled to the nearest valid one, since it becomes
    // part of the value keys.
    SelectPreset(std::clamp(Preferences::Instance->GetInt(group.presetKey, 0), 0, presetCount - 1));
}

void CreativePresets::SelectPreset(int id) {
    // Has to be set before RefreshValues, which builds its keys from it.
    preset = id;
    Preferences::Instance->SetInt(group.presetKey, id);
    marks->Select(id);
    RefreshValues();
}

void CreativePresets::Store(const Value& value, int id, float amount) {
    Preferences& preferences = *Preferences::Instance;
    // The type matters: RefreshValues reads whole values back as integers and the others as
    // floats.
    value.whole ? preferences.SetInt(KeyOf(value, id), int(amount)) : preferences.SetFloat(KeyOf(value, id), amount);
}

// `amount` is the value itself, not the slider's share, and is stored without a range check.
void CreativePresets::Change(int slider, float amount) {
    Store(group.values[slider], preset, amount);
    RefreshValues();
}

void CreativePresets::Reset(int slider) {
    Change(slider, group.values[slider].neutral);
}

void CreativePresets::RefreshValues() {
    Preferences& preferences = *Preferences::Instance;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value& value = group.values[i];
        const std::string key = KeyOf(value, preset);
        const float amount =
            value.whole ? float(preferences.GetInt(key, int(value.neutral))) : preferences.GetFloat(key, value.neutral);
        // Every value of the group is applied again, even when only one has changed.
        value.apply(amount);
        // The reverse of the Lerp in Add: a difficulty of 7 between 0 and 20 puts the slider at
        // 0.35.
        rows[i].slider->SetValue((amount - value.min) / (value.max - value.min));
        rows[i].number->SetText(fmt::format("{:.{}f}", amount, value.whole ? 0 : 1));
    }
}
