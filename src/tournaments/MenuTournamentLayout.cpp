/*
 * Builds the league's page: badge and name, the buttons to rewards and rules, the season's lines,
 * and the list of rows with three zone headings. The order in which the list gets its children
 * matters, because RefreshTable later places the middle heading by its index among them.
 */
#include "tournaments/MenuTournament.h"

#include "tournaments/TournamentItem.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

void MenuTournament::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::feature, Backdrop::event);
    MenuCanvas::BackdropOf(page).As<Backdrop>().raysHeight = 0.88f;
    page.CloseButton([this] { SelectClose(); }).Top(Theme::margin).Right(Theme::margin);
    objRank = page.Icon({}, 280).Top(40).Animated(Motion::bob);
    textLeague = page.Ribbon({}, 700).Top(310);
    // What is kept is the badge on the button, not the button, so RefreshHighlights switches the
    // mark while the button stays.
    highlight = page.FeatureButton("Rewards", "gift", "tournaments_rewards", [this] { SelectRankRewards(); })
                    .Top(130)
                    .X(-300)
                    .Badge();
    page.FeatureButton("Rules", "document", "tournaments_rules", [this] { SelectTournamentsInfo(); }).Top(130).X(300);

    Widget season = page.Box("Season").Height(100).Sides(Theme::margin).Top(456).AsColumn(0);
    textHeader = season.Text({}, Style::highlight);
    textEnds = season.Text({}, Style::caption);

    Widget table = page.Panel(Plate::popup, "Table").Fill({Theme::margin, 610, Theme::margin, Theme::margin});
    Widget list = table.List("List", 12, {0, 24}).Fill({48, 42, 48, 43}).Bind(scrollRect);
    // The zone number picks both the text and the slot in objRankChange: 0 promotes, 1 stays, 2 is
    // relegated. RefreshTable relies on the same numbers.
    auto separator = [&](int zone, const char* icon, Color color) {
        Widget heading = list.content().Text(fmt::format("tournaments_rank_change{}", zone), Style::item.In(color));
        objRankChange[zone] = heading.Height(76).WithIcon(icon);
    };
    separator(0, "promote", Theme::good);
    // Stands here only until the first refresh, which moves it below the promoting rows.
    separator(1, "shield", Theme::brown);
    for (size_t pos = 0; pos < playerItems.size(); ++pos) {
        // This heading is put in once, before the first relegated row, and is not moved
        // afterwards. relegationPos must lie within the rows, or the heading would never be built,
        // though RefreshTable uses it each time.
        if (pos == TournamentManager::relegationPos) separator(2, "demote", Theme::bad);
        playerItems[pos] = TournamentItem::Build(list.content(), fmt::format("Row{}", pos), true);
    }
    textTimer = CountdownLabel::On(table.Chip().Height(64).WithIcon("clock").Pin({0.5f, 1}).node());
    objOffline = table.Chip("tournaments_connection").Height(64).WithIcon("offline").Pin({0.5f, 0});
}
