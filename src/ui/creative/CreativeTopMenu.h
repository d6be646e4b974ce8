#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

#include <array>
#include <string>
#include <vector>

class CreativePresets;
class TabBar;
class Toggle;

/// The panel for capturing promotional footage. Its switches are read all over the game, and stay neutral in normal
/// play, where the panel is dormant.
class CreativeTopMenu : public Component, public SingleInstance<CreativeTopMenu> {
public:
    static inline bool IsCreativeActive = false;
    static inline bool IsCreativeVisibile = false;  ///< The panel is open and takes every touch.
    static inline bool RemoveHUD = false;
    static inline float LightPower = 1;
    static inline float CameraYoffset = 0, CameraZoffset = 0, CameraFOV = 0;  ///< Added to the camera's own.
    static inline float HandsOffset = 0;
    static inline float ThrowPower = 1, BoomPower = 1;  ///< Factors.
    static inline bool AllBombs = false, UnlimBombs = false, ForceRocket = false;
    static inline std::string saveValues;  ///< The states of the feature toggles.

    /// Makes every switch and feature flag neutral again.
    static void ResetSwitches();

    ~CreativeTopMenu() override { ResetSwitches(); }

    void Build();
    /// Opens the panel, or closes it. Nothing happens while it is dormant.
    void ShowMenu() { MenuActivation(); }

    // The handlers of the panel's controls.
    void SelectSetup(int tab);
    void SelectBackgroundPreset(int id);
    void SelectCameraPreset(int id);
    void SelectPlayerPreset(int id);
    void RefreshBackgroundValues();
    void RefreshCameraValues();
    void RefreshPlayerValues();
    void ChangeLightPower(float value) { Change(background, 0, value); }
    void ChangeYoffset(float value) { Change(camera, 0, value); }
    void ChangeZoffset(float value) { Change(camera, 1, value); }
    void ChangeFOV(float value) { Change(camera, 2, value); }
    void ChangeHandsOffset(float value) { Change(camera, 3, value); }
    void ChangeThrowPower(float value) { Change(player, 0, value); }
    void ChangeBoomPower(float value) { Change(player, 1, value); }
    void ChangeDifficulty(float value) { Change(player, 2, value); }
    void ResetBackground(int slider);
    void ResetCamera(int slider);
    void ResetPlayer(int slider);
    void RandomBackground();
    void ForceGreenBackground();
    void ForseBonusMode() { ForceMode(0); }
    void ForseMultiplyMode() { ForceMode(1); }
    void ForseScalingMode() { ForceMode(2); }
    void SetCannonView() { ForceMode(3); }
    void SetHelicopterView() { ForceMode(4); }
    void SetRocketView() { ForceMode(5); }
    void ForceAllBombs() { ForceBombs(); }
    void ForceUnlimBombs() { ForceBombs(); }
    void SetBombID();

private:
    static constexpr int modesPerGroup = 3;   ///< At most one mode of a group is on.
    enum Tab { background, camera, player };  ///< The tabs that keep presets, in the order of `presets`.

    void OnStarted() override;
    void MenuActivation();
    void RestoreToggles();
    void RestoreTests();
    void Change(Tab tab, int slider, float value);
    void ForceMode(int mode);
    void ForceBombs();
    void ReadToggles();
    static void ResetLevel();

    Ref<Node> obj_menu_hud;
    Ref<TabBar> tabs;
    std::vector<Ref<Node>> objects;  ///< The tabs' pages.
    std::vector<Ref<CreativePresets>> presets;
    /// Bonus, multiply, scaling; cannon, helicopter, rocket.
    std::array<Ref<Toggle>, 2 * modesPerGroup> toggles_modes;
    Ref<Toggle> toggles_all_bombs, toggles_unlim_bombs;
    std::vector<Ref<Toggle>> toggles_abs;
};
