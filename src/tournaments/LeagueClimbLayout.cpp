/*
 * Builds the climb's table and binds its parts to the component. The opponents' rows lie in a
 * clipped window and are moved by PlaceRows, while the player's row belongs to the box around it
 * and stays put. Climb shows either the rows or the offline notice.
 */
#include "tournaments/LeagueClimb.h"

#include "tournaments/TournamentItemFinish.h"
#include "ui/kit/Kit.h"

LeagueClimb& LeagueClimb::Build(Widget area) {
    auto& climb = area.Add<LeagueClimb>();
    Widget table = area.Panel(Plate::popup, "Table").Animated(Motion::pop).Bind(climb.objTable);
    Widget heading = table.Box("Heading").Height(96).Sides(48).Top(34).AsRow(16);
    climb.imgLeague = heading.Icon({}, 96);
    climb.textLeague = heading.Text({}, Style::item).AlignLeft();
    climb.textPosition = heading.Text({}, Style::item.In(Theme::good)).Width(300).AlignRight();

    Widget rows = table.Box("Rows").Fill({0, 140, 0, 52}).Bind(climb.objRows);
    Widget window = rows.Box("Window").Sides(48).Clipped();
    for (Ref<TournamentItemFinish>& row : climb.opponents) {
        row = TournamentItemFinish::Build(window, "Opponent");
        Widget(row->node()).Free();
    }
    climb.playerItem = TournamentItemFinish::Build(rows, "Player");
    // With 22 at the sides against the window's 48, this row reaches 26 past the window on both
    // sides, which clipping would cut off.
    Widget(climb.playerItem->node()).Sides(22);

    Widget offline = table.Box("Offline").Fill({60, 140, 60, 70}).AsColumn().Bind(climb.objOffline);
    offline.Icon("offline", 170);
    offline.Paragraph("tournaments_connection", Style::item);
    return climb;
}
