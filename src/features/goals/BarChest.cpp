/*
 * Keeps a chest's look and its taps in step. The state lives in the icon alone, and
 * `SetChestState` derives the badge, tick and highlight from it.
 */
#include "features/goals/BarChest.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/MenuScreen.h"

void BarChest::Prepare(int unlockCoins, ChestState state) {
    text_unlock->SetText(std::to_string(unlockCoins));
    SetChestState(state);
}

void BarChest::SetChestState(ChestState state) {
    icon->SetState(state);
    badge->SetActive(state == ChestState::ready);
    tick->SetActive(state == ChestState::opened);
    // An opened chest stays highlighted, since its goal was reached as well.
    reached->SetActive(state != ChestState::closed);
}

ChestState BarChest::GetChestState() const {
    return icon->state();
}

RectTransform& BarChest::MyRect() const {
    return icon->rect();
}

void BarChest::OpenChest() {
    if (GetChestState() != ChestState::ready) {
        if (GetChestState() == ChestState::closed) Preview(icon->node().position());
        return MenuScreen::Sound(SndInterface::click_locked);
    }
    MenuScreen::Click();
    MenuScreen::Sound(SndInterface::keys);
    // Marked as opened before the claim, so that a second tap is refused instead of claiming
    // again.
    SetChestState(ChestState::opened);
    Claim();
    opened();
}
