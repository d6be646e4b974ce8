#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The panel for capturing promotional footage. Its switches are read all over the game, and stay neutral in normal
/// play, where the panel is dormant.
class CreativeTopMenu : public Component {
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
};
