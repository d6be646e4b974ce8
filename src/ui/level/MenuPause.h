#pragma once

#include "economy/artifacts/ArtifactsManager.h"
#include "ui/frame/MenuScreen.h"

class MenuArtifactsItemInfo;
class VolumeSliders;

/// The popup of the HUD's pause corner. The level runs on behind it.
class MenuPause : public MenuScreen, public SingleInstance<MenuPause> {
public:
    void ShowMenu();
    /// Closes its question too.
    void HideMenu();

private:
    void Build() override;
    void OnQuit() override;
    void FitSkills(bool anySkill);
    void Continue();
    void Menu();
    void UpdateSnd(float value);
    void UpdateMsc(float value);

    Ref<VolumeSliders> volumes;
    Ref<RectTransform> rectPopup, rectSkills;
    Ref<Label> textSkills;
    std::array<Ref<MenuArtifactsItemInfo>, ArtifactsManager::slotCount> artifactSkills;
};
