#include "economy/artifacts/MenuArtifactsItemInfo.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "engine/locale/Localization.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

MenuArtifactsItemInfo& MenuArtifactsItemInfo::Add(Widget column) {
    Widget row =
        column.Panel(Plate::dark.Rounded(Theme::smallButtonRadius), "Skill").Height(82).AsRow(16, {12, 0, 20, 0});
    auto& line = row.Add<MenuArtifactsItemInfo>();
    line.icon = row.Icon({}, 68);
    line.text = row.Text({}, Style::plain).Tall().AlignLeft();
    return line;
}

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
    text->SetText(
        Replaced(Tr(fmt::format("artifacts_skill{}", artID)), "%", Highlighted(fmt::format("{:g}%", value * 100))));
}

void MenuArtifactsItemInfo::SkillVisibility(bool value) {
    node().SetActive(value);
}
