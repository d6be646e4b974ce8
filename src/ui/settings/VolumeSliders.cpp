#include "ui/settings/VolumeSliders.h"

#include "framework/data/DataSettings.h"
#include "framework/events/EventsManager.h"
#include "ui/kit/Kit.h"
#include "ui/settings/SettingRow.h"

namespace {

struct Volume {
    const char *name, *term, *icon, *mutedIcon;
    float DataSettings::*level;
};

constexpr Volume volumes[] = {
    {"Sound", "settings_sound", "sound", "sound_off", &DataSettings::volume_sound},
    {"Music", "settings_music", "music", "music_off", &DataSettings::volume_ambient},
};

}  // namespace

VolumeSliders& VolumeSliders::Add(Widget column) {
    Widget group = column.Column().Named("Volumes");
    auto& sliders = group.Add<VolumeSliders>();
    for (size_t i = 0; i < sliders.rows.size(); ++i) {
        const Volume& volume = volumes[i];
        Widget row = AddSettingRow(group, volume.icon, volume.term).Bind(sliders.rows[i].icon);
        sliders.rows[i].slider = row.Slider(volume.name, [&sliders, &volume](float value) {
            (*DataSettings::data).*volume.level = value;
            sliders.Refresh();
            EventsManager::Instance->TriggerEvent(EventName::SettingsRefresh);
        });
    }
    return sliders;
}

void VolumeSliders::Refresh() {
    for (size_t i = 0; i < rows.size(); ++i) {
        const float level = (*DataSettings::data).*volumes[i].level;
        rows[i].slider->SetValue(level);
        rows[i].icon->sprite = Sprite::Named(level == 0 ? volumes[i].mutedIcon : volumes[i].icon);
    }
}
