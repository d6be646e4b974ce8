/*
 * Builds the rules popup: a row of league badges above the paragraph that RefreshMenu fills.
 */
#include "tournaments/MenuTournamentRules.h"

#include "tournaments/LeagueTexts.h"
#include "tournaments/TournamentManager.h"
#include "ui/kit/Kit.h"

void MenuTournamentRules::Build() {
    Widget popup = MenuCanvas::Popup(node(), {.title = "tournaments_rules", .onClose = [this] { SelectClose(); }});
    Widget badges = popup.Panel(Plate::well).Height(140).AsRow(0);
    // The top league is included here, which gives badges 0 to 7. The pops are staggered by 0.06
    // each, from 0 to 0.42.
    for (int league = 0; league <= TournamentManager::topLeague; ++league) {
        badges.Icon({}, 100).Animated(Motion::pop, 0.06f * float(league)).As<Image>().sprite =
            LeagueTexts::Badge(league);
    }
    text_desc = popup.Paragraph({}, Style::body).AlignLeft();
}
