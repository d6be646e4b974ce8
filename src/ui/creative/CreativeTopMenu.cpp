/*
 * Runs the capture panel: at the start it loads the stored choices into the toggles, the static
 * switches and the feature flags. Slider and preset handlers only forward to the CreativePresets
 * of their tab. Mode and bomb handlers store their toggles, copy them into the switches through
 * ReadToggles and end in ResetLevel, which prepares the main level again. OnStarted uses the
 * widgets that Build makes, so Build has to run first.
 */
#include "ui/creative/CreativeTopMenu.h"

#include "economy/ads/AdsSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "framework/config/SceneSettings.h"
#include "framework/control/ControlManager.h"
#include "gameplay/level/ABTestLogic.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/WeatherManager.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/HandsLogic.h"
#include "ui/creative/CreativePresets.h"
#include "ui/frame/UIManager.h"
#include "ui/kit/TabBar.h"
#include "ui/level/MenuFinished.h"
#include "ui/level/MenuGame.h"
#include "ui/level/MenuGameHealth.h"

namespace {

constexpr const char *tabKey = "creative_menu_id", *testsKey = "AB_values";
constexpr const char *allBombsKey = "PlayerToggleAllBombs", *unlimBombsKey = "PlayerToggleUnlimBombs";
constexpr std::array modeKeys{"GameModeToggleBonus",  "GameModeToggleMultiply",   "GameModeToggleScaling",
                              "GameModeToggleCannon", "GameModeToggleHelicopter", "GameModeToggleRocket"};

void Store(const char* key, const Toggle& toggle) {
    Preferences::Instance->SetInt(key, toggle.isOn);
}

void Restore(const char* key, Toggle& toggle) {
    // An absent key reads as 0, so the toggle goes off and that 0 is then written; a stored value
    // counts as on only when it is exactly 1.
    toggle.isOn = Preferences::Instance->GetInt(key, 0) == 1;
    if (!Preferences::Instance->HasKey(key)) Store(key, toggle);
}

}  // namespace

void CreativeTopMenu::OnStarted() {
    // Build makes no widgets under the same condition, so going on would dereference toggles that
    // do not exist.
    if (!SceneSettings::current().isCreativeActive) return node().SetActive(false);
    IsCreativeActive = true;
    AdsSystem::Instance->RemoveAds();
    for (auto& skins : GameData::data->unlock_skins) skins.Fill(1);
    for (const auto& tab : presets) tab->Restore();
    RestoreToggles();
    RestoreTests();
}

void CreativeTopMenu::RestoreToggles() {
    for (size_t i = 0; i < modeKeys.size(); ++i) Restore(modeKeys[i], *toggles_modes[i]);
    Restore(allBombsKey, *toggles_all_bombs);
    Restore(unlimBombsKey, *toggles_unlim_bombs);
    ReadToggles();
}

void CreativeTopMenu::ReadToggles() {
    AllBombs = toggles_all_bombs->isOn;
    UnlimBombs = toggles_unlim_bombs->isOn;
    // Of the six modes only the last one is copied to a switch; the other five are kept in the
    // preferences under `modeKeys`.
    ForceRocket = toggles_modes.back()->isOn;
}

void CreativeTopMenu::RestoreTests() {
    Preferences& preferences = *Preferences::Instance;
    saveValues = preferences.GetString(testsKey, "0000000000000000");
    // The first start only stores the default and leaves the toggles and cohorts as they are.
    if (!preferences.HasKey(testsKey)) return preferences.SetString(testsKey, saveValues);
    for (size_t i = 0; i < toggles_abs.size(); ++i) {
        // The character's position is the toggle's index, and a string that is too short leaves
        // the rest off: "01" with three toggles gives off, on, off.
        toggles_abs[i]->isOn = i < saveValues.size() && saveValues[i] != '0';
        ABTestLogic::SetupPlayerCohort(int(i), toggles_abs[i]->isOn);
    }
}

void CreativeTopMenu::MenuActivation() {
    if (!IsCreativeActive) return;
    // The state is read from the node and flipped, so the flag and the node agree after each call.
    IsCreativeVisibile = !obj_menu_hud->active();
    obj_menu_hud->SetActive(IsCreativeVisibile);
    // A stored tab outside the pages is clamped: with five pages, 7 opens page 4. Closing leaves
    // the stored tab alone.
    if (IsCreativeVisibile)
        SelectSetup(std::clamp(Preferences::Instance->GetInt(tabKey, 0), 0, int(objects.size()) - 1));
}

void CreativeTopMenu::SelectSetup(int tab) {
    Preferences::Instance->SetInt(tabKey, tab);
    tabs->Select(tab);
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == tab);
}

void CreativeTopMenu::SelectBackgroundPreset(int id) {
    presets[background]->SelectPreset(id);
}

void CreativeTopMenu::SelectCameraPreset(int id) {
    presets[camera]->SelectPreset(id);
}

void CreativeTopMenu::SelectPlayerPreset(int id) {
    presets[player]->SelectPreset(id);
}

void CreativeTopMenu::RefreshBackgroundValues() {
    presets[background]->RefreshValues();
}

void CreativeTopMenu::RefreshCameraValues() {
    presets[camera]->RefreshValues();
}

void CreativeTopMenu::RefreshPlayerValues() {
    presets[player]->RefreshValues();
}

void CreativeTopMenu::Change(Tab tab, int slider, float value) {
    presets[tab]->Change(slider, value);
}

void CreativeTopMenu::ResetBackground(int slider) {
    presets[background]->Reset(slider);
}

void CreativeTopMenu::ResetCamera(int slider) {
    presets[camera]->Reset(slider);
}

void CreativeTopMenu::ResetPlayer(int slider) {
    presets[player]->Reset(slider);
}

void CreativeTopMenu::RandomBackground() {
    WeatherManager::Instance->RandomWeather();
}

void CreativeTopMenu::ForceGreenBackground() {
    WeatherManager::Instance->CreativeAppSetGreenBackground();
}

void CreativeTopMenu::ForceMode(int mode) {
    // Rounds down to the first mode of the group: 4 - 4 % 3 = 3, so mode 4 shares its group with 3
    // and 5.
    const int first = mode - mode % modesPerGroup;
    for (int i = first; i < first + modesPerGroup; ++i) {
        // The chosen toggle keeps its own state, so if it is off the whole group is off. All three
        // are stored, as the others may just have changed.
        if (i != mode) toggles_modes[i]->isOn = false;
        Store(modeKeys[i], *toggles_modes[i]);
    }
    // Has to follow the loop, which may have switched the rocket off, and precede the reset, so
    // that the level is prepared with the new switches.
    ReadToggles();
    ResetLevel();
}

void CreativeTopMenu::ForceBombs() {
    Store(allBombsKey, *toggles_all_bombs);
    Store(unlimBombsKey, *toggles_unlim_bombs);
    ReadToggles();
    ResetLevel();
}

// Unlike ResetLevel, it does not itself touch the menus, input, hands or camera before it prepares
// the level.
void CreativeTopMenu::SetBombID() {
    MenuScreen::Sound(SndInterface::click_select);
    LevelManager::Instance->PrepareMainLevel();
}

void CreativeTopMenu::ResetLevel() {
    MenuGame::Instance->HideMenu();
    MenuGameHealth::Instance->HideMenu();
    MenuFinished::Instance->HideMenu();
    UIManager::HideUI(UIManager::id::IngameHUD, true);
    UIManager::HideUI(UIManager::id::GameResults, true);
    ControlManager::Instance->StopInput();
    HandsLogic::Instance->HideHands(true);
    CameraFollow::Instance->ResetCamera();
    // Comes last, once the screens, input, hands and camera of the running level have been dealt
    // with.
    LevelManager::Instance->PrepareMainLevel();
}
