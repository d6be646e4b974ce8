/*
 * Gives screens their shared opening and closing, passes sounds and input pauses on to their
 * managers, and holds small helpers for coloured text.
 */
#include "ui/frame/MenuScreen.h"

#include "engine/locale/Localization.h"
#include "framework/audio/AudioManager.h"
#include "framework/control/ControlManager.h"

#include <fmt/format.h>

void MenuScreen::Click(SndInterface sound) {
    PauseInput();
    Sound(sound);
}

void MenuScreen::Sound(SndInterface sound) {
    AudioManager::Instance->Play(sound);
}

void MenuScreen::PauseInput(float seconds) {
    ControlManager::Instance->PauseInput(seconds);
}

bool MenuScreen::Open(NavAnimType side) {
    // The flag changes before the clip starts, so a second call during the entrance is already
    // refused.
    if (std::exchange(isShow, true)) return false;
    switch (side) {
    case NavAnimType::left: uiAnim->ShowUI_left(); break;
    case NavAnimType::right: uiAnim->ShowUI_right(); break;
    case NavAnimType::gen: uiAnim->ShowUI(); break;
    }
    return true;
}

bool MenuScreen::Close(NavAnimType side) {
    if (!std::exchange(isShow, false)) return false;
    switch (side) {
    case NavAnimType::left: uiAnim->HideUI_left(); break;
    case NavAnimType::right: uiAnim->HideUI_right(); break;
    case NavAnimType::gen: uiAnim->HideUI(); break;
    }
    return true;
}

// The search goes on behind the inserted text, so a replacement that holds the marker is not
// replaced again: "%" in "% off" becomes "50%" once. `marker` must not be empty, or the loop would
// not end.
std::string Replaced(std::string text, std::string_view marker, std::string_view with) {
    for (size_t at = text.find(marker); at != text.npos; at = text.find(marker, at + with.size())) {
        text.replace(at, marker.size(), with);
    }
    return text;
}

std::string Highlighted(std::string_view text) {
    return fmt::format("<color=yellow>{}<color=white>", text);
}

// The colour tag is left open, so it covers what the caller appends.
std::string Lead(std::string_view term) {
    return Tr(term) + ": <color=yellow>";
}
