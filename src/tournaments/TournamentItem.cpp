/*
 * Fills one table row from the manager's current list of players. RefreshItem and ForcePlayer both
 * go through Show, which draws name, score and face, and ShowPlace, which draws only what depends
 * on the place. The row must have been built first, since the labels and icons are used unchecked,
 * apart from the optional gift.
 */
#include "tournaments/TournamentItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/NumberFormat.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/MenuScreen.h"

#include <fmt/format.h>

namespace {

constexpr int cupCount = 3, faceCount = 8;

}  // namespace

RectTransform& TournamentItem::rect() const {
    return RectTransform::Of(node());
}

void TournamentItem::RefreshItem(int pos) {
    giftID = TournamentManager::GetRankInfo(pos).gift_state;
    // Rows built without a gift have no icon here.
    if (imgReward) imgReward->sprite = Sprite::Named(fmt::format("gift{}", giftID));
    Show(pos);
}

void TournamentItem::ForcePlayer() {
    Show(TournamentManager::Instance->PlayerPos());
}

void TournamentItem::Show(int pos) {
    // `at` throws for a place outside the table, so SyncPlayers must have run before a row is
    // shown.
    const TournamentPlayer& player = TournamentManager::Instance->Players().at(pos);
    ShowPlace(pos, player.id == TournamentPlayer::playerID);
    textName->SetText(player.name);
    textExp->SetText(NumberFormat::FormatValue(player.score));
    // An opponent's id is its save slot, so the face stays the same as places change. The player's
    // 99 gives avatar 99 % 8 = 3.
    imgFace->sprite = Sprite::Named(fmt::format("avatar{}", player.id % faceCount));
}

void TournamentItem::ShowPlace(int pos, bool isPlayer) {
    this->isPlayer = isPlayer;
    textPos->SetText(std::to_string(pos + 1));
    // The first three places show cup0 to cup2 instead of a number; an empty sprite clears the cup
    // when the row moves lower.
    imgPos->sprite = pos < cupCount ? Sprite::Named(fmt::format("cup{}", pos)) : Sprite{};
    textPos->SetEnabled(pos >= cupCount);
    Dress(pos, isPlayer);
}

void TournamentItem::SetDisabled() {
    for (Label* text : {textPos.get(), textName.get(), textExp.get()}) text->SetText("-");
}

void TournamentItem::SelectGift() {
    MenuScreen::Sound(SndInterface::click_select);
    TournamentManager::PrepareRankingRewards(giftID, imgReward->node().position());
}
