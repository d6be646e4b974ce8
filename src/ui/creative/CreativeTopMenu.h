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
    void ShowMenu();

private:
    static constexpr int modesPerGroup = 3;  ///< At most one mode of a group is on.

    void OnStarted() override;
    void RestoreToggles();
    void RestoreTests();
    void SelectSetup(int tab);

    void RandomBackground();
    void ForceGreenBackground();
    void ForceMode(int mode);
    void ForceBombs();
    void SetBombID();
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
