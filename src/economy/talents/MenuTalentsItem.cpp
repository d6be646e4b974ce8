#include "economy/talents/MenuTalentsItem.h"

#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "ui/frame/MenuScreen.h"

void MenuTalentsItem::RefreshItem(int talent, bool locked) {
    const double gain = NumberCalculator::GetTalentValue(talent) - NumberCalculator::GetTalentValue(talent - 1);
    textValue->SetText("+" + NumberFormat::FormatValue(gain, true));
    textNumber->SetText(Replaced(Tr("talent_number"), "%", std::to_string(talent + 1)));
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
    if (curScale - tarScale <= 0.1f) SetEnabled(false);
}
