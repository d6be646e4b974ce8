/*
 * Writes skill lines, either for one artifact or for a whole family summed over the equip slots.
 */
#include "economy/artifacts/MenuArtifactsItemInfo.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/frame/MenuScreen.h"

#include <fmt/format.h>

// Line `i` takes family `i`, so two slots of one family share a line and a later line is hidden.
// Families beyond the last line are not shown.
bool MenuArtifactsItemInfo::ShowEquippedSkills(std::span<const Ref<MenuArtifactsItemInfo>> lines) {
    const std::vector<ArtifactItem> families = ArtifactsManager::EquippedFamilies();
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->SkillVisibility(i < families.size());
        if (i < families.size()) lines[i]->PrepareItemSkill(families[i].id, families[i].state, true);
    }
    return !families.empty();
}

void MenuArtifactsItemInfo::PrepareItemSkill(int artID, int stateID, bool merged) {
    const float value = merged ? ArtifactsManager::GetArtifactSkillTotalEquippedValue(artID, true)
                               : ArtifactsManager::GetArtifactSkillValue(artID, stateID);
    icon->sprite = ArtifactData::spr_icon(artID);
    text->SetText(SkillText(artID, value));
}

void MenuArtifactsItemInfo::SkillVisibility(bool value) {
    node().SetActive(value);
}

std::string MenuArtifactsItemInfo::SkillText(int artID, float value) {
    // The translation's percent sign marks the place of the value: 0.05 goes in as a highlighted
    // 5%, and 0.125 as 12.5%, without trailing zeros.
    return Replaced(Tr(fmt::format("artifacts_skill{}", artID)), "%", Highlighted(fmt::format("{:g}%", value * 100)));
}
