/*
 * Builds the two volume rows and keeps slider, icon and stored level in step. A slider's change
 * goes to the handler given to Add, and the popup passes it on to SetVolume. That stores the
 * level, redraws both rows and triggers SettingsRefresh for the listeners.
 */
#include "ui/settings/VolumeSliders.h"

#include "framework/data/DataSettings.h"
#include "framework/events/EventsManager.h"
#include "ui/kit/Kit.h"
#include "ui/settings/SettingRow.h"

namespace {

struct VolumeRow {
    const char *name, *term, *icon, *mutedIcon;
    // A pointer to a member of DataSettings, which lets the same code read or write either volume.
    float DataSettings::*level;
};

// The order must match that of Volume and of the handlers in Add, since one index serves all of
// them: 0 is sound, 1 is music.
constexpr VolumeRow volumes[] = {
    {"Sound", "settings_sound", "sound", "sound_off", &DataSettings::volume_sound},
    {"Music", "settings_music", "music", "music_off", &DataSettings::volume_ambient},
};

}  // namespace

VolumeSliders& VolumeSliders::Add(Widget column, std::function<void(float)> onSound,
                                  std::function<void(float)> onMusic) {
    Widget group = column.Column().Named("Volumes");
    auto& sliders = group.Add<VolumeSliders>();
    const std::array handlers{std::move(onSound), std::move(onMusic)};
    for (size_t i = 0; i < sliders.rows.size(); ++i) {
        const VolumeRow& row = volumes[i];
        Widget line = AddSettingRow(group, row.icon, row.term).Bind(sliders.rows[i].icon);
        sliders.rows[i].slider = line.Slider(row.name, handlers[i]);
    }
    return sliders;
}

void VolumeSliders::SetVolume(Volume volume, float value) {
    (*DataSettings::data).*volumes[volume].level = value;
    Refresh();
    EventsManager::Instance->TriggerEvent(EventName::SettingsRefresh);
}

void VolumeSliders::Refresh() {
    for (size_t i = 0; i < rows.size(); ++i) {
        const float level = (*DataSettings::data).*volumes[i].level;
        rows[i].slider->SetValue(level);
        // Only a level of exactly 0 counts as muted; 0.01 still shows the ordinary icon.
        rows[i].icon->sprite = Sprite::Named(level == 0 ? volumes[i].mutedIcon : volumes[i].icon);
    }
}
