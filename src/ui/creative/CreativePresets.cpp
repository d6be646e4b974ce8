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
    CreativeTopMenu::LightPower = power;
    WeatherManager::Instance->CreativeAppUpdateLightPower();
}

void ApplyFOV(float degrees) {
    CreativeTopMenu::CameraFOV = degrees;
    CameraManager::Instance->CreativeAppRefreshFOV();
}

constexpr Value backgroundValues[] = {{"LightPower", "creative_light", 0, 2, 1, ApplyLight}};
constexpr Value cameraValues[] = {
    {"CameraYoffset", "creative_camera_y", -50, 50, 0, [](float v) { CreativeTopMenu::CameraYoffset = v; }},
    {"CameraZoffset", "creative_camera_z", -80, 80, 0, [](float v) { CreativeTopMenu::CameraZoffset = v; }},
    {"CameraFOV", "creative_fov", -30, 30, 0, ApplyFOV},
    {"HandsOffset", "creative_hands", -5, 5, 0, [](float v) { CreativeTopMenu::HandsOffset = v; }},
};
constexpr Value playerValues[] = {
    {"ThrowPower", "creative_throw", 0.25f, 3, 1, [](float v) { CreativeTopMenu::ThrowPower = v; }},
    {"BoomPower", "creative_blast", 0.25f, 10, 1, [](float v) { CreativeTopMenu::BoomPower = v; }},
    {"Difficulty", "creative_difficulty", 0, 20, 7, [](float v) { GameData::data->difficulty = int(v); }, true},
};

std::string KeyOf(const Value& value, int preset) {
    return fmt::format("{}{}", value.key, preset);
}

}  // namespace

const CreativePresets::Group CreativePresets::background{"BackgroundPreset", backgroundValues},
    CreativePresets::camera{"CameraPreset", cameraValues}, CreativePresets::player{"PlayerPreset", playerValues};

CreativePresets& CreativePresets::Add(Widget page, const Group& group) {
    auto& tab = page.Add<CreativePresets>(group);
    Widget header = page.Row().Height(Theme::minTap);
    header.Text("creative_preset", Style::item).Width(300).AlignLeft();
    tab.marks = header.Tabs({Raw("1"), Raw("2"), Raw("3")}, [&tab](int id) { tab.SelectPreset(id); }).Named("Presets");

    for (const Value& value : group.values) {
        Widget row = page.Row(16).Named(value.key).Height(Theme::minTap);
        row.Text(value.term, Style::body).Width(250).Tall().AlignLeft();
        const auto slide = [&tab, &value](float share) { tab.Change(value, Lerp(value.min, value.max, share)); };
        tab.rows.push_back({row.Slider("Slider", slide), row.Text({}, Style::note).Width(100)});
        row.IconButton("Reset", Role::info, "refresh", [&tab, &value] { tab.Change(value, value.neutral); }).Size(88);
    }
    return tab;
}

void CreativePresets::Restore() {
    if (!Preferences::Instance->HasKey(group.presetKey)) {
        for (const Value& value : group.values) {
            for (int id = 0; id < presetCount; ++id) Store(value, id, value.neutral);
        }
    }
    SelectPreset(std::clamp(Preferences::Instance->GetInt(group.presetKey, 0), 0, presetCount - 1));
}

void CreativePresets::SelectPreset(int id) {
    preset = id;
    Preferences::Instance->SetInt(group.presetKey, id);
    marks->Select(id);
    RefreshValues();
}

void CreativePresets::Store(const Value& value, int id, float amount) {
    Preferences& preferences = *Preferences::Instance;
    value.whole ? preferences.SetInt(KeyOf(value, id), int(amount)) : preferences.SetFloat(KeyOf(value, id), amount);
}

void CreativePresets::Change(const Value& value, float amount) {
    Store(value, preset, amount);
    RefreshValues();
}

void CreativePresets::RefreshValues() {
    Preferences& preferences = *Preferences::Instance;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value& value = group.values[i];
        const std::string key = KeyOf(value, preset);
        const float amount =
            value.whole ? float(preferences.GetInt(key, int(value.neutral))) : preferences.GetFloat(key, value.neutral);
        value.apply(amount);
        rows[i].slider->SetValue((amount - value.min) / (value.max - value.min));
        rows[i].number->SetText(fmt::format("{:.{}f}", amount, value.whole ? 0 : 1));
    }
}
