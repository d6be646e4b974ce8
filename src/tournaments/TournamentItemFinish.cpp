/*
 * Extends the table row with a remembered position and narrow updates. PrepareItem and ForcePlayer
 * redraw the whole row from the player list, while RefreshExp and RefreshPos change only the score
 * or the place and do not read that list.
 */
#include "tournaments/TournamentItemFinish.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/utils/NumberFormat.h"
#include "tournaments/TournamentManager.h"
#include "ui/kit/Widget.h"

TournamentItemFinish& TournamentItemFinish::Build(Widget list, std::string name) {
    return TournamentItem::Build<TournamentItemFinish>(list, std::move(name), false);
}

void TournamentItemFinish::PrepareItem(int id) {
    itemID = id;
    RefreshItem(id);
}

// Hides the base method, which is not virtual: a call through a TournamentItem reference would
// draw the player but leave itemID as it was.
void TournamentItemFinish::ForcePlayer() {
    itemID = TournamentManager::Instance->PlayerPos();
    TournamentItem::ForcePlayer();
    Log::Debug("SET POS FORCE PLAYER: {}", itemID);
}

void TournamentItemFinish::RefreshExp(double value) {
    textExp->SetText(NumberFormat::FormatValue(value));
}

void TournamentItemFinish::RefreshPos(int pos) {
    itemID = pos;
    ShowPlace(pos, true);
    Log::Debug("SET POS: {}", pos);
}

void TournamentItemFinish::Visibility(bool value) {
    node().SetActive(value);
}
