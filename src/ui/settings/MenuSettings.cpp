/*
 * Carries the player's choices into the stored settings and from there to the engine and the
 * controls. The quality and haptic handlers change the stored value first and then call
 * UpdateSettings, which derives the rest from it. ShowMenu and HideMenu frame a visit, with the
 * save on the way out. The frame rate check goes on in OnFrame while the popup is hidden and can
 * lower the quality without the player.
 */
#include "ui/settings/MenuSettings.h"

#include "engine/locale/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AmbientManager.h"
#include "framework/data/DataSettings.h"
#include "framework/data/DataUser.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/ProfanityInputValidator.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/kit/Theme.h"
#include "ui/settings/VolumeSliders.h"

#include <fmt/format.h>

// A dropdown's value is a position in this list. The names in Build and the lookups in OnCreated
// and UpdateLanguage therefore have to use the list of the same edition.
std::vector<Language> MenuSettings::Languages(bool china) {
    const auto& all = Localization::languages;
    if (!china) return {all.begin(), all.end()};
    std::vector<Language> offered;
    // The order here is the order offered, whatever that of Localization::languages. Each code has
    // to be found there, since the result is dereferenced.
    for (std::string_view code : {"zh-CN", "zh-TW", "en"})
        offered.push_back(*std::ranges::find(all, code, &Language::code));
    return offered;
}

Dropdown& MenuSettings::LanguageList() const {
    return OstrelGlimt::IsChinaApp() ? *dropdown_language_ch : *dropdown_language;
}

void MenuSettings::OnCreated() {
    // The activation codes that UnlockTest compares come from this config, which keeps its default
    // contents until initialisation has finished.
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        SettingsConfig::SyncConfig();
        config = SettingsConfig::GetConfig();
    }));
    inputPlayerName->validator = ProfanityInputValidator{};
    // Quality 0 is the higher level. A first launch starts there and leaves it to the frame rate
    // check to step down on a slow device.
    if (SessionData::data->first_launch) {
        Preferences::Instance->SetInt("quality", 0);
        DataSettings::data->quality = 0;
    }
    const std::vector<Language> languages = Languages(OstrelGlimt::IsChinaApp());
    const auto current = std::ranges::find(languages, Localization::Instance->currentLanguage(), &Language::code);
    LanguageList().SetValue(current == languages.end() ? 0 : int(current - languages.begin()));
    // Reads back the position just set, so a current language that is not offered is really
    // replaced: in the China edition, any code but the three becomes zh-CN. It also applies all
    // the other settings through UpdateSettings.
    UpdateLanguage();
}

void MenuSettings::OnEnabled() {
    Listen(this, EventName::SettingsShow, &MenuSettings::ShowMenu);
}

void MenuSettings::OnFrame() {
    const float dt = TimeManager::UnscaledDeltaTime();
    // Comes before the test of isShow, because the rate has to be watched while the popup is
    // hidden too.
    if (frameRate.Count(dt)) LowerQuality();
    if (!isShow) return;
    unlockTimer += dt;
    showQualityInfoTimer += dt;
    if (showQualityInfoTimer > showQualityInfoDelay) objQualityInfo->SetActive(false);
}

void MenuSettings::OnQuit() {
    DataSettings::data->Save();
}

void MenuSettings::ShowMenu() {
    if (!Open()) return;
    AmbientManager::Instance->LowPass(true);
    // Sets the tap count back to zero, so the ten taps on the title have to fall within one
    // showing.
    CloseUnlock();
    objQualityInfo->SetActive(false);
    UpdateSettings();
}

void MenuSettings::HideMenu() {
    if (!Close()) return;
    AmbientManager::Instance->LowPass(false);
    DataSettings::data->Save();
}

void MenuSettings::SelectClose() {
    Sound(SndInterface::click_select);
    HideMenu();
    EventsManager::Instance->TriggerEvent(EventName::SettingsHide);
}

void MenuSettings::UpdateLanguage() {
    const Language chosen = Languages(OstrelGlimt::IsChinaApp()).at(size_t(LanguageList().value()));
    Localization::Instance->SetLanguage(chosen.code);
    EventsManager::Instance->TriggerEvent(EventName::SettingsNewLanguage);
    UpdateSettings();
}

void MenuSettings::UpdateSettings() {
    const DataSettings& settings = *DataSettings::data;
    // The levels count downwards: 0 is high and 1 is low.
    const bool high = settings.quality == 0;
    RenderSettings::Instance->quality = high ? RenderQuality::high : RenderQuality::low;
    text_quality->SetTerm(fmt::format("Quality{}", settings.quality));
    text_quality->color = high ? Theme::good : Theme::bad;

    Platform::Instance->hapticsEnabled = toggle_haptic->isOn = settings.haptic;
    text_haptic->SetTerm(settings.haptic ? "On" : "Off");
    text_haptic->color = settings.haptic ? Theme::good : Theme::bad;
    img_haptic_off->SetActive(!settings.haptic);

    inputPlayerName->SetText(DataUser::data->username);
    volumes->Refresh();
    EventsManager::Instance->TriggerEvent(EventName::SettingsRefresh);
}

void MenuSettings::SelectQuality() {
    Sound(SndInterface::click_select);
    int& quality = DataSettings::data->quality;
    // Only an interface that can draw the higher level cycles through them; any other stays at the lowest.
    const bool capable = Platform::Instance->graphicsInterface() == Platform::GraphicsInterface::openGLES3;
    // With two levels, a capable device goes 0, 1, 0 from tap to tap. On any other, each tap gives
    // 2 - 1 = 1.
    quality = capable ? (quality + 1) % max_quality_settings_count : max_quality_settings_count - 1;
    textQualityInfo->SetTerm(fmt::format("Quality{}_info", quality));
    objQualityInfo->SetActive(true);
    // Starts the three seconds again, so the explanation stays up while the player keeps tapping.
    showQualityInfoTimer = 0;
    UpdateSettings();
}

void MenuSettings::LowerQuality() {
    int& quality = DataSettings::data->quality;
    // At quality 0 the sum is 1, below 2, so the level drops to 1. At quality 1 there is nothing
    // lower to try, and the check ends for good reason rather than reporting again and again.
    if (quality + 1 >= max_quality_settings_count) return frameRate.Stop();
    ++quality;
    UpdateSettings();
}

void MenuSettings::UpdateSnd(float value) {
    if (isShow) volumes->SetVolume(VolumeSliders::sound, value);
}

void MenuSettings::UpdateMsc(float value) {
    if (isShow) volumes->SetVolume(VolumeSliders::music, value);
}

void MenuSettings::SelectHaptic() {
    Sound(SndInterface::click_select);
    DataSettings::data->haptic = !DataSettings::data->haptic;
    // First, or the pulse would still find the haptics switched off.
    UpdateSettings();
    if (DataSettings::data->haptic) Platform::Instance->Pulse(Haptic::success);
}

void MenuSettings::SelectGDPR() {
    Sound(SndInterface::click_select);
    OstrelGlimt::ShowGDPRSettings();
}

void MenuSettings::OnPlayerNameEditEnded() {
    DataUser::data->username = inputPlayerName->text();
    // The name lives in DataUser, which HideMenu does not save, so it is saved as soon as the edit
    // ends.
    DataUser::data->Save();
}
