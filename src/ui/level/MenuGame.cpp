/*
 * Shows and hides the level's HUD together with its bars and the ad banner, turns a short tap in
 * the top left corner into a pause, and reports which rectangles the HUD covers. A touch's start
 * stores the time and the corner's size in pixels, and its end is judged by both. For the
 * rectangles, this screen and the two bars all add theirs through `AddRect`.
 */
#include "ui/level/MenuGame.h"

#include "economy/ads/AdsSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/frame/UIManager.h"
#include "ui/level/MenuGameBombs.h"
#include "ui/level/MenuGameHealth.h"
#include "ui/level/MenuGameSkillItem.h"
#include "ui/level/MenuPause.h"
#include "ui/level/MenuSecondChance.h"

void MenuGame::OnCreated() {
    UIManager::Register(UIManager::id::IngameHUD, *uiAnim);
}

void MenuGame::OnEnabled() {
    Listen(this, EventName::TouchStart, &MenuGame::OnTouchStart);
    Listen(this, EventName::TouchEnd, &MenuGame::OnTouchEnd);
}

namespace {

/// Its own rectangle and those of all below it that show: an icon may stand out over a bar's end.
void Include(Rect& box, Node& node) {
    const Rect own = RectTransform::Of(node).worldRect();
    box = {glm::min(box.min, own.min), glm::max(box.max, own.max)};
    // A hidden child is skipped with its whole subtree, so nothing below it can widen the box.
    for (Node* child : node.children()) {
        if (child->active()) Include(box, *child);
    }
}

}  // namespace

void MenuGame::AddRect(std::vector<Rect>& rects, Node* node) {
    if (!node || !node->activeInScene()) return;
    // The union starts from the node's own rectangle; starting from an empty one at the origin
    // would stretch it to 0, 0.
    Rect box = RectTransform::Of(*node).worldRect();
    Include(box, *node);
    rects.push_back(box);
}

std::vector<Rect> MenuGame::HudRects() {
    std::vector<Rect> rects;
    HudRects(rects);
    return rects;
}

void MenuGame::HudRects(std::vector<Rect>& rects) {
    // Without this the rectangles of earlier frames would pile up. A screen that does not exist
    // yet, or is closed, adds nothing, so the result may be empty.
    rects.clear();
    if (Instance && Instance->isShow) {
        AddRect(rects, Instance->obj_pause.get());
        AddRect(rects, Instance->objSkills.get());
    }
    if (MenuGameHealth::Instance && MenuGameHealth::Instance->IsShow()) MenuGameHealth::Instance->AddHudRects(rects);
    if (MenuGameBombs::Instance && MenuGameBombs::Instance->IsShow()) MenuGameBombs::Instance->AddHudRects(rects);
}

void MenuGame::ShowCanvas(UIAnimation& canvas) {
    canvas.ShowUI();
    if (CreativeTopMenu::IsCreativeActive) canvas.SetAlpha(1);
}

void MenuGame::ShowMenu() {
    isShow = true;
    ShowCanvas(*uiAnim);
    // Both bars and the ads system must exist before the first call.
    MenuGameBombs::Instance->ShowMenu();
    MenuGameHealth::Instance->ShowMenu();
    AdsSystem::Instance->ShowBanner();
    SettingButtonVisibility(true);
    RefreshGameUI();
}

void MenuGame::HideMenu() {
    Close();
    MenuGameBombs::Instance->HideMenu();
    AdsSystem::Instance->HideBanner();
}

void MenuGame::Pause() {
    MenuPause::Instance->ShowMenu();
}

void MenuGame::OnTouchStart(Vector2) {
    tapStart = Time::unscaledTime();
    // The corner is laid out in canvas units but touches come in pixels: at a scale of 1.5 its
    // side is 200 * 1.5 = 300 pixels.
    scaledOffset = pauseOffset * uiAnim->GetActiveScale();
}

void MenuGame::OnTouchEnd(Vector2 position) {
    if (Time::unscaledTime() - tapStart > tapDelay) return;
    // Y counts upwards. With a side of 300 on a screen 1920 high, the touch must end left of 300
    // and above 1620. Where it began is not checked. A side of 0 turns down every x from 0 up.
    if (position.x >= scaledOffset || position.y <= float(Platform::Instance->screenSize().y) - scaledOffset) return;
    const SessionData& session = *SessionData::data;
    // No pause outside a running level, during slow motion or under the offer of a second chance.
    if (session.InGame && !session.ActiveSlowMo && !MenuSecondChance::Instance->IsShow()) Pause();
}

void MenuGame::RefreshGameUI() {
    const std::vector<ArtifactItem> families = ArtifactsManager::EquippedFamilies();
    objSkills->SetActive(!families.empty());
    // Runs over the slots, not the families: spare slots are hidden, and families beyond the last
    // slot are not shown.
    for (size_t i = 0; i < skillItems.size(); ++i) {
        skillItems[i]->SetActive(i < families.size());
        if (i < families.size()) skillItems[i]->SyncIcon(families[i].id);
    }
}
