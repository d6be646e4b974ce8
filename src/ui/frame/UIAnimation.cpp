#include "ui/frame/UIAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "ui/frame/IRVItem.h"
#include "ui/frame/UIManager.h"

void UIAnimation::OnCreated() {
    InitUIAnimation(Canvas::MatchFor(Platform::Instance->screenSize()));
}

void UIAnimation::InitUIAnimation(float match) {
    canvas = node().Get<Canvas>();
    animator = node().GetInChildren<Animator>(Inactive::include);
    canvas->SetMatch(match);
    DisableUI();
}

void UIAnimation::ShowUI(bool prewarmed) {
    if (!IsShown()) UpdateRVItems();
    Show("show", prewarmed);
}

void UIAnimation::Show(std::string_view state, bool prewarmed) {
    if (IsShown()) return;
    isShow = true;
    EnableUI();
    canvas->BringToFront();
    animator->Play(state, prewarmed ? 1 : 0);
}

void UIAnimation::Hide(std::string_view state, bool prewarmed) {
    if (!isShow) return;
    canvas->raycaster = false;
    animator->SetEnabled(true);
    animator->Play(state, prewarmed ? 1 : 0);
    disableTimer = 0;
    disableUI = true;
    SetEnabled(true);
}

void UIAnimation::EnableUI() {
    SwitchAll(true);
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

void UIAnimation::OnFrame() {
    disableTimer += Time::deltaTime();
    if (disableTimer <= UIManager::DisableAnimTime) return;
    if (disableUI) return DisableUI();
    animator->SetEnabled(false);
    SetEnabled(false);
}

void UIAnimation::UpdateRVItems() {
    for (IRVItem* item : node().GetAllInChildren<IRVItem>(Inactive::include)) {
        item->PrepareRV();
        item->RefreshRV();
    }
}

void UIAnimation::ForceInteractable(bool value) {
    canvas->raycaster = value && IsShown();
}

void UIAnimation::SetAlpha(float value) {
    if (CanvasGroup* group = node().Get<CanvasGroup>()) group->alpha = value;
    animator->SetEnabled(value != 0);
}

void UIAnimation::OverwriteCanvasMatchValue(float value) {
    canvas->SetMatch(value);
}

float UIAnimation::GetScale() const {
    return canvas->scaleFactor();
}
