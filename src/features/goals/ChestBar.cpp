#include "features/goals/ChestBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/ProgressBar.h"

void ChestBar::Show(std::string_view icon, int count, int perChest) {
    imgScore->sprite = Sprite::Named(icon);
    text_total->SetText(std::to_string(count));
    slider->SetValue(sliderOffsets[std::clamp(2 * count / perChest, 0, 2 * chestCount)]);
    for (int id = 0; id < chestCount; ++id) {
        chests[id].text_unlock->SetText(std::to_string(perChest * (id + 1)));
        SetChestState(id, rules.state(id));
    }
}

RectTransform* ChestBar::FirstReadyChest() const {
    for (const Chest& chest : chests) {
        if (chest.icon->state() == ChestState::ready) return &chest.icon->rect();
    }
    return nullptr;
}

void ChestBar::SetChestState(int id, ChestState state) {
    const Chest& chest = chests[id];
    chest.icon->SetState(state);
    chest.badge->SetActive(state == ChestState::ready);
    chest.tick->SetActive(state == ChestState::opened);
    chest.reached->SetActive(state != ChestState::closed);
}

void ChestBar::OpenChest(int id) {
    const ChestIcon& icon = *chests[id].icon;
    if (icon.state() != ChestState::ready) {
        if (icon.state() == ChestState::closed) rules.preview(id, icon.node().position());
        return MenuScreen::Sound(SndInterface::click_locked);
    }
    MenuScreen::Click();
    MenuScreen::Sound(SndInterface::keys);
    SetChestState(id, ChestState::opened);
    rules.open(id);
}
