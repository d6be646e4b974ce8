#include "engine/locale/Localization.h"
#include "framework/data/DataSettings.h"
#include "ui/kit/Kit.h"
#include "ui/settings/MenuSettings.h"

namespace {

/// An icon and a name; the caller adds the control, which takes the rest of the row.
Widget AddRow(Widget popup, std::string_view icon, const char* term) {
    Widget row = popup.Panel(Plate::well, "Row").Height(124).AsRow(18, {20, 0});
    row.Icon(icon, 80);
    row.Text(term, Style::item).Size(250, 100).AlignLeft();
    return row;
}

}  // namespace

void MenuSettings::Build() {
    Widget popup = MenuCanvas::Popup(node(), {.title = "settings_title", .onClose = [this] { SelectClose(); }});
    popup["Ribbon"].TapArea("Tester", [this] { SelectUnlock(); });

    Widget name = AddRow(popup, "pencil", "settings_name").TextField("Name", "settings_name_hint");
    inputPlayerName = name.Literal();
    inputPlayerName->onEndEdit = [this](const std::string&) { OnPlayerNameEditEnded(); };

    std::vector<std::string> languages;
    for (const Language& language : Languages()) languages.emplace_back(language.nativeName);
    dropdown_language =
        AddRow(popup, "language", "settings_language").Dropdown("Language", std::move(languages), [this](int) {
            UpdateLanguage();
        });

    slider_snd = AddRow(popup, "sound", "settings_sound").Bind(img_snd).Slider("Sound", [this](float value) {
        UpdateVolume(DataSettings::data->volume_sound, value);
    });
    slider_msc = AddRow(popup, "music", "settings_music").Bind(img_msc).Slider("Music", [this](float value) {
        UpdateVolume(DataSettings::data->volume_ambient, value);
    });

    Widget haptic = AddRow(popup, "vibration", "settings_haptic");
    img_haptic_off = haptic["Icon"].Icon("close", 44).Tint(Theme::TonesOf(Role::danger).top).Pin({1, 0}, {-10, 14});
    text_haptic = haptic.Text({}, Style::item).AlignRight();
    toggle_haptic = haptic.Switch("Haptic", [this](bool) { SelectHaptic(); });

    Widget quality =
        AddRow(popup, "quality", "settings_quality").Button("Quality", Role::light, {}, [this] { SelectQuality(); });
    text_quality = quality.Height(Theme::rowButtonHeight).Wide().Styled(Style::item);
    quality.parent()
        .Tooltip(Raw({}), 0.6f)
        .Pin({0.72f, 1}, {0, -12})
        .Animated(Motion::pop)
        .Hidden()
        .Bind(objQualityInfo, textQualityInfo);

    popup.Button("Privacy", Role::info, "settings_privacy", [this] { SelectGDPR(); }).Width(560).WithIcon("shield");

    Widget tester = popup.parent().Box("TesterInput").Hidden().Bind(objUnlockInput);
    tester.Dim().OnTap([this] { SelectCloseUnlock(); });
    inputField = tester.Dialog({}, {}, 760).TextField("Code", "settings_code");
    inputField->onSubmit = [this](const std::string&) { UnlockTest(); };
}
