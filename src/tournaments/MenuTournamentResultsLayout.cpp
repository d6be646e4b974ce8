/*
 * Builds the results popup from top to bottom: ribbon, season and rank lines, league badge with
 * its name, rewards panel and the Continue button. The labels, the badge icon and the reward grid
 * are created empty and kept in members, so they have to be filled before the popup tells the
 * player anything.
 */
#include "tournaments/MenuTournamentResults.h"

#include "ui/kit/Kit.h"

void MenuTournamentResults::Build() {
    Widget screen = MenuCanvas::Page(node(), MenuLayer::popup, Backdrop::event, MenuCanvas::Entrance::pop);
    screen.Confetti();
    Widget column = screen.Column(30).Width(940).FitHeight().At(0, 20);
    textHeader = column.Ribbon({}, 760);
    column.Gap(10);
    textNewSeason = column.Text({}, Style::title);
    textRank = column.Text({}, Style::button).Height(140);
    Widget badge = column.Box("Badge").Size(400);
    badge.Rays(900);
    objRank = badge.Icon({}, 400).Animated(Motion::pop, 0.1f).Animated(Motion::breathe);
    textLeague = column.Text({}, Style::title.In(Theme::highlight));

    Widget rewards = column.Panel(Plate::dark, "Rewards").AsColumn(12, {24, 24}).Bind(objRewards);
    rewards.Text("tournaments_prize", Style::label);
    rewardsTransform = rewards.Grid(Vector2{200}, 4);
    column.Button("Continue", Role::confirm, "continue", [this] { SelectContinue(); })
        .Size(520, Theme::mainButtonHeight);
}
