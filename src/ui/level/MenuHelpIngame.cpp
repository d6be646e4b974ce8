#include "ui/level/MenuHelpIngame.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataProgress.h"
#include "gameplay/level/GameData.h"

void MenuHelpIngame::Show() {
    const bool beginner = DataProgress::data->level_total_done == 0,
               basic = GameData::data->LevelMode == LvlMode::basic;
    if (!beginner && helpShown > 0 && basic) return;
    ++helpShown;
    Open();
    img_block_tap->SetActive(beginner);
    text_help->SetTerm(basic ? "help_basic" : "help_shoot");
    StartHint(basic);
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

void MenuHelpIngame::OnFrame() {
    if (!help1) {
        if ((timer += Time::deltaTime()) > hide_help2) HideHelp();
        return;
    }
    const std::span<const Touch> touches = Input::Instance->touches();
    const bool swiping = !touches.empty() && touches[0].delta != Vector2{};
    if (swiping && (timer += Time::deltaTime()) > hide_slide) StartHint(false);
}
