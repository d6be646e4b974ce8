/*
 * Decides whether a level opens with a hint, and times it. In basic mode the swipe hint comes
 * first and gives way to the tap hint after enough swiping; other modes start with the tap hint.
 * One timer serves both, so `StartHint` resets it on each change. The touch handlers only answer a
 * tap that the blocker refuses, with a shake and a sound.
 */
#include "ui/level/MenuHelpIngame.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataProgress.h"
#include "framework/events/EventsManager.h"
#include "gameplay/level/GameData.h"
#include "ui/kit/Motion.h"

void MenuHelpIngame::OnEnabled() {
    Listen(this, EventName::TouchStart, &MenuHelpIngame::OnTouchStart);
    Listen(this, EventName::TouchEnd, &MenuHelpIngame::OnTouchEnd);
}

void MenuHelpIngame::Show() {
    const bool beginner = DataProgress::data->level_total_done == 0,
               basic = GameData::data->LevelMode == LvlMode::basic;
    // A player who has won a level is reminded of the swipe once a run, and never kept from tapping.
    if (!beginner && helpShown > 0 && basic) return;
    ++helpShown;
    Open();
    // The blocker hangs under `objSwipe`, so it stops blocking as soon as `StartHint(false)` hides
    // that node.
    img_block_tap->SetActive(beginner);
    text_help->SetTerm(basic ? "help_basic" : "help_shoot");
    StartHint(basic);
    // `OnCreated` and `HideHelp` leave the component disabled, and `OnFrame` has to run to end the
    // hints.
    SetEnabled(true);
}

void MenuHelpIngame::StartHint(bool swipe) {
    AudioManager::Instance->Play(SndGameInterface::whoosh);
    help1 = swipe;
    timer = 0;
    objSwipe->SetActive(swipe);
    objTap->SetActive(!swipe);
}

void MenuHelpIngame::HideHelp() {
    Close();
    SetEnabled(false);
}

void MenuHelpIngame::OnTouchStart(Vector2 position) {
    touchStart = Time::unscaledTime();
    touchFrom = position;
}

void MenuHelpIngame::OnTouchEnd(Vector2 position) {
    constexpr double tapSeconds = 0.5;
    constexpr float tapTravel = 0.03f;  ///< Of the screen's height.
    // On a screen 2000 pixels high, a tap is under half a second and moves less than 60 pixels.
    const bool tapped = Time::unscaledTime() - touchStart < tapSeconds &&
                        glm::distance(position, touchFrom) < tapTravel * float(Platform::Instance->screenSize().y);
    // A tap on a control, such as the pause button, was not refused, so it must not trigger the
    // shake.
    if (!tapped || !ShowsSwipeHint() || !img_block_tap->activeInScene() || Interface::Instance->ControlAt(position))
        return;
    swipeShake->Play();
    Sound(SndInterface::click_locked);
}

void MenuHelpIngame::OnFrame() {
    if (!help1) {
        if ((timer += Time::deltaTime()) > hide_help2) HideHelp();
        return;
    }
    const std::span<const Touch> touches = Input::Instance->touches();
    // Only movement counts. A resting finger halts the timer without resetting it, so several
    // short swipes add up to the second that is needed.
    const bool swiping = !touches.empty() && touches[0].delta != Vector2{};
    if (swiping && (timer += Time::deltaTime()) > hide_slide) StartHint(false);
}
