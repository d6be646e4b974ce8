#pragma once

#include "framework/config/SettingsConfig.h"
#include "ui/frame/MenuScreen.h"
#include "ui/settings/FrameRateCheck.h"

class Dropdown;
class TextField;
class Toggle;
class VolumeSliders;
struct Language;

/// The settings popup. It also applies them at the start, lowers the quality on a slow device, and hides the tester's
/// code field behind ten taps on its title.
class MenuSettings : public MenuScreen, public SingleInstance<MenuSettings> {
public:
    void ShowMenu();
    void HideMenu();
    /// Applies every setting and shows it.
    void UpdateSettings();
    void CheckFPS() { frameRate.Start(); }
    /// Unlocks the features and moves the player far enough on to try them.
    void UnlockTestAction();

private:
    static constexpr int max_quality_settings_count = 2;
    static constexpr float showQualityInfoDelay = 3;  ///< Seconds.
    static constexpr int unlockTaps = 10;
    static constexpr float unlockCloseDelay = 0.5f;  ///< An eleventh tap must not close the field again.

    /// Those of an edition, in the order of the list. The first is the fallback.
    static std::vector<Language> Languages(bool china);
    Dropdown& LanguageList() const;

    void Build() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnQuit() override;

    void LowerQuality();
    void UpdateLanguage();
    void SelectClose();
    void SelectQuality();
    void SelectHaptic();
    /// The sliders' handlers, which store nothing while the popup is hidden.
    void UpdateSnd(float value);
    void UpdateMsc(float value);
    void SelectGDPR();
    void OnPlayerNameEditEnded();
    void SelectUnlock();
    void SelectCloseUnlock();
    void CloseUnlock();
    void UnlockTest();

    Ref<Label> text_quality, text_haptic, textQualityInfo;
    Ref<Toggle> toggle_haptic;
    Ref<VolumeSliders> volumes;
    Ref<Node> img_haptic_off, objQualityInfo, objUnlockInput;
    Ref<TextField> inputPlayerName, inputField;
    Ref<Dropdown> dropdown_language, dropdown_language_ch;

    FrameRateCheck frameRate;
    SettingsConfig config;
    int unlockTestCount = 0;
    float showQualityInfoTimer = 0, unlockTimer = 0;
};
