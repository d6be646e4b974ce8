/*
 * Fills one chest card with its texts and look, then repaints it as the chest goes from closed to
 * ready to opened. PrepareChest has to run before SetChestState, which takes the card's tone from
 * the stored number. An opening is stepped from outside, frame by frame, until StepOpening returns
 * true.
 */
#include "features/chests/ChestStage.h"

#include "engine/core/Enum.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "features/chests/ChestStageManager.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/Panel.h"

#include <fmt/format.h>

void ChestStage::PrepareChest(int number) {
    const ChestStageType type = ChestStageManager::GetChestStageType(number);
    chestNumber = number;
    // A card can be prepared again after an opening was cut short, so the rattle and the scale
    // start afresh.
    rattle = {};
    text_lvl->SetText(std::to_string(number + 1));
    text_kind->SetTerm(fmt::format("chest_stage_{}", EnumName(type)));
    text_wins->SetText(
        Replaced(Tr("chest_stage_wins"), "%", std::to_string(ChestStageManager::chestLvlCount[int(type)])));
    img_chest->Set(ChestIcon::Look(type), ChestState::closed);
    img_chest->node().SetLocalScale(1);
}

void ChestStage::SetChestState(ChestState state) {
    // Indexed by ChestStageType, so the order must follow that enum: gen, rare, epic.
    constexpr Color tones[] = {Theme::creamLip, Theme::rare, Theme::epic};
    const Color tone = tones[int(ChestStageManager::GetChestStageType(chestNumber))];
    imgCard->plate = Plate::Tinted(state == ChestState::ready ? Theme::highlight : tone).Rounded();
    img_chest->SetState(state);
    objRays->SetActive(state == ChestState::ready);
    objTick->SetActive(state == ChestState::opened);
}

RectTransform& ChestStage::MyRect() const {
    return RectTransform::Of(node());
}

bool ChestStage::StepOpening() {
    if (!rattle.Step(img_chest->node())) return false;
    SetChestState(ChestState::opened);
    return true;
}
