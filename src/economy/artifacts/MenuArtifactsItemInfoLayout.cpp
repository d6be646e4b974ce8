/*
 * Builds one skill line as a row of icon and text, both left blank until `PrepareItemSkill` fills
 * them.
 */
#include "economy/artifacts/MenuArtifactsItemInfo.h"

#include "ui/kit/Kit.h"

MenuArtifactsItemInfo& MenuArtifactsItemInfo::Add(Widget column) {
    Widget row =
        column.Panel(Plate::dark.Rounded(Theme::smallButtonRadius), "Skill").Height(82).AsRow(16, {12, 0, 20, 0});
    auto& line = row.Add<MenuArtifactsItemInfo>();
    line.icon = row.Icon({}, 68);
    line.text = row.Text({}, Style::plain).Tall().AlignLeft();
    return line;
}
