/*
 * Opens and closes the pause popup and answers its controls. On the way in it fits the popup to
 * the equipped skills and refreshes the sliders; on the way out it also closes the quit question
 * and saves. When Open() or Close() returns false, none of that runs.
 */
#include "ui/level/MenuPause.h"

#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "framework/data/DataSettings.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/level/MenuPauseToMenu.h"
#include "ui/settings/VolumeSliders.h"

void MenuPause::ShowMenu() {
    if (!Open()) return;
    FitSkills(MenuArtifactsItemInfo::ShowEquippedSkills(artifactSkills));
    volumes->Refresh();
    OstrelGlimt::OnGamePauseButtonClicked(true);
}

void MenuPause::HideMenu() {
    if (!Close()) return;
    MenuPauseToMenu::Instance->HideMenu();
    DataSettings::data->Save();
    OstrelGlimt::OnGamePauseButtonClicked(false);
}

void MenuPause::OnQuit() {
    // HideMenu does the saving, so quitting with the popup still open would otherwise skip it.
    if (isShow) DataSettings::data->Save();
}

void MenuPause::Continue() {
    // The pause in input keeps this same tap from reaching the level as a throw.
    Click(SndInterface::click_close);
    HideMenu();
}

void MenuPause::UpdateSnd(float value) {
    volumes->SetVolume(VolumeSliders::sound, value);
}

void MenuPause::UpdateMsc(float value) {
    volumes->SetVolume(VolumeSliders::music, value);
}

void MenuPause::Menu() {
    Sound(SndInterface::click_select);
    MenuPauseToMenu::Instance->ShowMenu();
}
