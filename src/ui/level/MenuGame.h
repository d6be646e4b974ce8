#pragma once

#include "economy/artifacts/ArtifactsManager.h"
#include "ui/frame/MenuScreen.h"

class MenuGameSkillItem;

/// The HUD of a level: the pause corner and the active skills. It brings the bomb bar and the health bar with it.
class MenuGame : public MenuScreen, public SingleInstance<MenuGame> {
public:
    void ShowMenu();
    /// Leaves the health bar alone.
    void HideMenu();
    void Pause();
    void SettingButtonVisibility(bool visible) { obj_pause->SetActive(visible); }

    /// Where the HUD on show covers the level, in screen pixels.
    static std::vector<Rect> HudRects();
    /// The same into `rects`, whose memory is kept for the next frame.
    static void HudRects(std::vector<Rect>& rects);
    /// Shows one of the HUD's canvases; in creative mode always at full alpha.
    static void ShowCanvas(UIAnimation& canvas);

    /// Adds the rectangle of `node` when that is on show.
    static void AddRect(std::vector<Rect>& rects, Node* node);

private:
    static constexpr float tapDelay = 0.25f;   ///< The longest tap that pauses, in unscaled seconds.
    static constexpr float pauseOffset = 200;  ///< The side of the pause corner, in canvas units.

    void Build() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnTouchStart(Vector2 position);
    void OnTouchEnd(Vector2 position);
    void RefreshGameUI();

    std::array<Ref<MenuGameSkillItem>, ArtifactsManager::slotCount> skillItems;
    Ref<Node> objSkills, obj_pause;
    double tapStart = 0;     ///< Unscaled seconds.
    float scaledOffset = 0;  ///< The corner's side in pixels when the touch began; 0 without the HUD.
};
