/*
 * Fills a card with one talent's gain, name and picture, and shrinks it after the purchase. Being
 * enabled means shrinking: HideItem turns the frames on, and a refresh turns them off and restores
 * full size.
 */
#include "economy/talents/MenuTalentsItem.h"

#include "economy/talents/MenuTalents.h"

#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/CardFace.h"

#include <fmt/format.h>

void MenuTalentsItem::RefreshItem(int talent, bool locked) {
    const double gain = NumberCalculator::GetTalentValue(talent) - NumberCalculator::GetTalentValue(talent - 1);
    textValue->SetText("+" + NumberFormat::FormatValue(gain, true));
    // Each level's ten talents are the same ten kinds, in the same order.
    const int kind =
        (talent % MenuTalents::itemsCountPerLvl + MenuTalents::itemsCountPerLvl) % MenuTalents::itemsCountPerLvl;
    // The kind runs from 0 to 9, so talent 23 gives 3. Adding ten before the second remainder
    // keeps a negative index in range: -1 gives 9.
    textNumber->SetTerm(fmt::format("talent_name{}", kind));
    img->icon->sprite = Sprite::Named(fmt::format("talent{}", kind));
    ShowLock(locked);
    SetEnabled(false);
    node().SetLocalScale(curScale = 1);
}

void MenuTalentsItem::ItemVisibility(bool value) {
    node().SetActive(value);
}

void MenuTalentsItem::OnFrame() {
    constexpr float tarScale = 0.01f;
    curScale = Lerp(curScale, tarScale, Clamp01(5 * Time::deltaTime()));
    node().SetLocalScale(curScale);
    // Stops at a scale of about 0.11, because the approach slows down and would take long to get
    // near 0.01.
    if (curScale - tarScale <= 0.1f) SetEnabled(false);
}
