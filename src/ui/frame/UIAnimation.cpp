/*
 * Runs a menu through show, shown, hiding and off with a few flags and one timer. Showing enables
 * the canvas, animators and scroll views and plays a clip; once the delay passes, `OnFrame` stops
 * the main animator. Hiding plays its clip first, and only after the delay switches everything
 * off. The component disables itself when no step is pending, so code that sets a pending flag
 * must also enable it.
 */
#include "ui/frame/UIAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "ui/frame/IRVItem.h"
#include "ui/frame/UIManager.h"

void UIAnimation::OnCreated() {
    InitUIAnimation(Canvas::MatchFor(Platform::Instance->screenSize()));
}

void UIAnimation::InitUIAnimation(float match) {
    canvas = node().Get<Canvas>();
    animator = node().GetInChildren<Animator>(Inactive::include);
    CollectTexts();
    RefreshRVItems();
    canvas->SetMatch(match);
    DisableUI();
}

void UIAnimation::ShowUI(bool prewarmed) {
    if (!IsShown()) UpdateRVItems();
    Show("show", prewarmed);
}

void UIAnimation::Show(std::string_view state, bool prewarmed) {
    // A menu on its way out does not count as shown, so a new show passes here, and `EnableUI`
    // cancels the pending switch-off.
    if (IsShown()) return;
    isShow = true;
    EnableUI();
    canvas->BringToFront();
    animator->Play(state, prewarmed ? 1 : 0);
}

void UIAnimation::Hide(std::string_view state, bool prewarmed) {
    if (!isShow) return;
    // The animator may be off by now, stopped when the delay after the show ran out, and has to be
    // on to play the hide clip.
    animator->SetEnabled(true);
    animator->Play(state, prewarmed ? 1 : 0);
    BeginDisableUI();
}

void UIAnimation::BeginDisableUI() {
    canvas->raycaster = false;
    disableTimer = 0;
    // A pending animator stop would add to the same timer and cut the delay of the hide to about
    // half.
    disableAnim = false;
    disableUI = true;
    SetEnabled(true);
}

void UIAnimation::DisableCanvas(bool value) {
    disableTimer = 0;
    disableCanves = value;
    if (value) return SetEnabled(true);
    canvas->SetEnabled(true);
    // `Show` returns early for a shown menu, so the flag is cleared to let it enable everything
    // and play the clip at its end pose.
    isShow = false;
    ShowUI(true);
}

void UIAnimation::CanvasStatus(bool value) {
    canvas->SetEnabled(value);
}

void UIAnimation::EnableUI() {
    SwitchAll(true);
    disableAnim = true;
    UpdateTexts();
}

void UIAnimation::DisableUI() {
    SwitchAll(false);
    isShow = false;
}

// The tree is searched afresh each time, since screens add rows and borrow cards as they go.
void UIAnimation::SwitchAll(bool on) {
    canvas->SetEnabled(on);
    canvas->raycaster = on;
    for (Animator* each : node().GetAllInChildren<Animator>(Inactive::include)) {
        each->unscaledTime = true;
        each->SetEnabled(on);
    }
    for (ScrollView* each : node().GetAllInChildren<ScrollView>(Inactive::include)) each->SetEnabled(on);
    disableTimer = 0;
    disableUI = false;
    SetEnabled(on);
}

bool UIAnimation::Elapsed() {
    disableTimer += Time::deltaTime();
    return disableTimer > UIManager::DisableAnimTime;
}

// The pending steps share one timer, and each adds the frame's delta when it is reached.
void UIAnimation::OnFrame() {
    if (disableUI && Elapsed()) {
        disableUI = false;
        DisableUI();
    }
    // `BeginDisableUI` may run on a menu that was not shown through here; the component then keeps
    // ticking until the switch-off.
    if (!isShow) return SetEnabled(disableUI);
    if (disableAnim && Elapsed()) {
        UpdateTexts();
        disableAnim = false;
        animator->SetEnabled(false);
    }
    if (disableCanves && Elapsed()) canvas->SetEnabled(false);
    SetEnabled(disableUI || disableAnim || disableCanves);
}

void UIAnimation::CollectTexts() {
    texts.clear();
    for (Label* text : node().GetAllInChildren<Label>(Inactive::include)) texts.emplace_back(*text);
}

void UIAnimation::RefreshTexts() {
    CollectTexts();
    DisableUI();
}

void UIAnimation::UpdateTexts() {
    for (Label* text : texts) {
        if (text) text->layout();
    }
}

void UIAnimation::RefreshRVItems() {
    rvItems.clear();
    for (IRVItem* item : node().GetAllInChildren<IRVItem>(Inactive::include)) {
        item->PrepareRV();
        rvItems.emplace_back(dynamic_cast<Component&>(*item));
    }
}

void UIAnimation::UpdateRVItems() {
    for (Component* item : rvItems) {
        if (item) dynamic_cast<IRVItem&>(*item).RefreshRV();
    }
}

void UIAnimation::ForceInteractable(bool value) {
    canvas->raycaster = value && IsShown();
}

void UIAnimation::SetAlpha(float value) {
    if (CanvasGroup* group = node().Get<CanvasGroup>()) group->alpha = value;
    // Any value but 0 also turns the animator on, even one that was stopped after its show clip.
    animator->SetEnabled(value != 0);
}

void UIAnimation::OverwriteCanvasMatchValue(float value) {
    canvas->SetMatch(value);
}

float UIAnimation::GetScale() const {
    return canvas->scaleFactor();
}

float UIAnimation::GetActiveScale() const {
    return canvas->enabled() ? GetScale() : 0;
}
