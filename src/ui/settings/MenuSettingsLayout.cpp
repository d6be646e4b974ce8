/*
 * Builds the settings popup row by row and wires its controls to the handlers of MenuSettings.
 * What changes later is kept in refs, and OnCreated and UpdateSettings fill those in. Build
 * therefore has to bind each ref before either of them runs.
 */
#include "engine/locale/Localization.h"
#include "framework/data/DataSettings.h"
#include "framework/utils/ProfanityInputValidator.h"
#include "ui/frame/ChineseVisibility.h"
#include "ui/kit/Kit.h"
#include "ui/settings/MenuSettings.h"
#include "ui/settings/SettingRow.h"
#include "ui/settings/VolumeSliders.h"

void MenuSettings::Build() {
    Widget popup = MenuCanvas::Popup(node(), {.title = "settings_title", .onClose = [this] { SelectClose(); }});
    popup["Ribbon"].TapArea("Tester", [this] { SelectUnlock(); });

    Widget name = AddSettingRow(popup, "pencil", "settings_name")
                      .TextField("Name", "settings_name_hint", ProfanityInputValidator::longestName);
    inputPlayerName = name.Literal();
    inputPlayerName->onEndEdit = [this](const std::string&) { OnPlayerNameEditEnded(); };

    Widget language = AddSettingRow(popup, "language", "settings_language");
    // Both editions' lists share one row, and ChineseVisibility is told which edition each belongs
    // to. The names keep the order of Languages, because UpdateLanguage turns the chosen position
    // back into a language.
    const auto addLanguages = [&](const char* listName, bool china) {
        std::vector<std::string> names;
        for (const Language& each : Languages(china)) names.emplace_back(each.nativeName);
        Widget list = language.Dropdown(listName, std::move(names), [this](int) { UpdateLanguage(); });
        list.Add<ChineseVisibility>(china);
        return list;
    };
    dropdown_language = addLanguages("Language", false);
    dropdown_language_ch = addLanguages("LanguageChina", true);

    volumes = VolumeSliders::Add(
        popup, [this](float value) { UpdateSnd(value); }, [this](float value) { UpdateMsc(value); });

    Widget haptic = AddSettingRow(popup, "vibration", "settings_haptic");
    img_haptic_off = haptic["Icon"].Icon("close", 44).Tint(Theme::TonesOf(Role::danger).top).Pin({1, 0}, {-10, 14});
    text_haptic = haptic.Text({}, Style::item).AlignRight();
    // The value the switch passes is ignored: SelectHaptic flips the stored setting, and
    // UpdateSettings then sets the switch from that.
    toggle_haptic = haptic.Switch("Haptic", [this](bool) { SelectHaptic(); });

    // The button starts without a term; UpdateSettings writes the name of the level through
    // text_quality.
    Widget quality = AddSettingRow(popup, "quality", "settings_quality").Button("Quality", Role::light, {}, [this] {
        SelectQuality();
    });
    text_quality = quality.Height(Theme::rowButtonHeight).Wide().Styled(Style::item);
    // Hangs on the button's parent and starts hidden. SelectQuality fills and shows it, and
    // OnFrame hides it again.
    quality.parent()
        .Tooltip(Raw({}), 0.6f)
        .Pin({0.72f, 1}, {0, -12})
        .Animated(Motion::pop)
        .Hidden()
        .Bind(objQualityInfo, textQualityInfo);

    popup.Button("Privacy", Role::info, "settings_privacy", [this] { SelectGDPR(); }).Width(560).WithIcon("shield");

    // A sibling of the popup and not a child, so it can lie over the whole of it. A tap on the
    // dimmed area goes through SelectCloseUnlock, which ignores it during the first half second.
    Widget tester = popup.parent().Box("TesterInput").Hidden().Bind(objUnlockInput);
    tester.Dim().OnTap([this] { SelectCloseUnlock(); });
    inputField = tester.Dialog({}, {}, 760).TextField("Code", "settings_code");
    inputField->onSubmit = [this](const std::string&) { UnlockTest(); };
}
