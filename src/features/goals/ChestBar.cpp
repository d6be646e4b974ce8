/*
 * Shows the player's progress along the chests and finds the first one ready to open.
 */
#include "features/goals/ChestBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/kit/ProgressBar.h"

void ChestBar::Show(std::string_view icon, int count, int perChest) {
    imgScore->sprite = Sprite::Named(icon);
    text_total->SetText(std::to_string(count));
    // Works in half chests, rounded down: a count of 5 at 2 per chest gives entry 5, between the
    // second and third chests. `perChest` must not be zero, and the clamp holds the bar full
    // beyond the last chest.
    slider->SetValue(sliderOffsets[std::clamp(2 * count / perChest, 0, 2 * chestCount)]);
}

RectTransform* ChestBar::FirstReadyChest() const {
    for (BarChest* chest : chests) {
        if (chest->GetChestState() == ChestState::ready) return &chest->MyRect();
    }
    return nullptr;
}
