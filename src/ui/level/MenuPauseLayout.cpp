/*
 * Lays out the pause popup and keeps references to the parts that change later. Build leaves the
 * skills heading empty and starts from the short popup; FitSkills, which ShowMenu calls on
 * opening, sets the text and picks the heights.
 */
#include "ui/level/MenuPause.h"

#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "ui/kit/Kit.h"
#include "ui/settings/VolumeSliders.h"

namespace {

constexpr float headingHeight = 64, skillsHeight = 345, shortPopup = 878, tallPopup = 1150;

}  // namespace

void MenuPause::Build() {
    Widget popup =
        MenuCanvas::Popup(node(), {.title = "pause_title", .onClose = [this] { Continue(); }, .height = shortPopup});
    rectPopup = popup;
    Widget skills = popup.Panel(Plate::slot, "Skills").Height(headingHeight).AsColumn(8, {16, 0}).AlignTop();
    rectSkills = skills;
    textSkills = skills.Text({}, Style::label.Sized(36)).Height(headingHeight);
    for (auto& line : artifactSkills) line = MenuArtifactsItemInfo::Add(skills);

    volumes = VolumeSliders::Add(
        popup, [this](float value) { UpdateSnd(value); }, [this](float value) { UpdateMsc(value); });
    popup.Button("Continue", Role::confirm, "continue", [this] { Continue(); }).Size(600, Theme::mainButtonHeight);
    popup.Button("Menu", Role::danger, "pause_menu", [this] { Menu(); }).Size(600, Theme::minTap);
}

void MenuPause::FitSkills(bool anySkill) {
    textSkills->SetTerm(anySkill ? "artifacts_active_skills" : "artifacts_no_active_skills");
    textSkills->color = anySkill ? Theme::white : Theme::notice;
    // Panel and popup must change together: with a skill 64 becomes 345 and 878 becomes 1150. Both
    // branches set both heights, because the same popup is used again on the next opening.
    rectSkills->SetHeight(anySkill ? skillsHeight : headingHeight);
    rectPopup->SetHeight(anySkill ? tallPopup : shortPopup);
}
