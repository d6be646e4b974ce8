/*
 * Counts the player's score up from a noted value to the saved one and moves the surrounding rows
 * to match. Prepare has to run before the score changes, since Climb takes its start from there
 * and its target from the saved data. Climb draws the first state and enables the component;
 * OnFrame then advances the score, lets the rows chase the new place, and at the end disables
 * itself and calls the callback. The place by score is shownPos and the place drawn is
 * scrolledPos; the climb ends only once they meet.
 */
#include "tournaments/LeagueClimb.h"

#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataTournaments.h"
#include "framework/utils/NumberCalculator.h"
#include "tournaments/LeagueTexts.h"
#include "tournaments/TournamentItemFinish.h"
#include "tournaments/TournamentManager.h"

namespace {

constexpr double bigGain = 50;
constexpr float longClimb = 2, shortClimb = 0.5f;  ///< Seconds.
constexpr float scrollChase = 7;                   ///< Per second.
constexpr float settled = 9;                       ///< Units from rest.

}  // namespace

void LeagueClimb::Prepare() {
    initScore = DataTournaments::data->score;
}

void LeagueClimb::Reset() {
    objTable->SetActive(false);
    playerItem->Visibility(false);
    SetEnabled(false);
}

void LeagueClimb::Climb(bool isTimeSynced, std::function<void()> onDone) {
    objTable->SetActive(true);
    objRows->SetActive(isTimeSynced);
    playerItem->Visibility(isTimeSynced);
    imgLeague->sprite = LeagueTexts::Badge(DataTournaments::data->rank);
    textLeague->SetText(LeagueTexts::Name(DataTournaments::data->rank));
    objOffline->SetActive(!isTimeSynced);
    textPosition->SetText("");
    if (!isTimeSynced) return onDone();

    done = std::move(onDone);
    tarScore = DataTournaments::data->score;
    timer = 0;
    // Going from 100 to 160 points is a gain of 60, so the count lasts 2 seconds; a gain of
    // exactly 50 still takes the short 0.5.
    delay = tarScore - initScore > bigGain ? longClimb : shortClimb;
    TournamentManager::Instance->SyncPlayers(int(initScore));
    playerItem->ForcePlayer();
    ShowScore(initScore);
    // ShowScore has just set shownPos, so the rows start at rest on the player's place instead of
    // sliding in from the last climb.
    scrolledPos = float(shownPos);
    PlaceRows(true);
    SetEnabled(true);
}

void LeagueClimb::OnFrame() {
    timer += Time::deltaTime();
    const int before = shownPos;
    ShowScore(NumberCalculator::Lerp(initScore, tarScore, timer / delay));
    AudioManager::Instance->Play(SndCurrency::generic_collect);  // The player lets one through each 0.1 s.
    const bool passed = shownPos != before;
    if (passed) {
        Platform::Instance->Pulse(Haptic::heavy);
        AudioManager::Instance->Play(SndInterface::new_level);
    }
    scrolledPos = Lerp(scrolledPos, float(shownPos), Time::unscaledDeltaTime() * scrollChase);
    // The time must be up and the rows nearly still: 9 units at 136 per row is about 0.07 of a
    // place, too little for the final snap to show.
    const bool finished = timer > delay && std::abs(scrolledPos - float(shownPos)) * opponentsOffset <= settled;
    if (finished) scrolledPos = float(shownPos);
    PlaceRows(passed);
    if (!finished) return;
    SetEnabled(false);
    // The component is disabled and the callback taken out before it runs, so a callback that
    // starts another climb does not have its state overwritten.
    std::exchange(done, nullptr)();
}

void LeagueClimb::ShowScore(double score) {
    TournamentManager::Instance->SyncPlayers(int(score));
    playerItem->RefreshExp(score);
    const int pos = TournamentManager::Instance->PlayerPos();
    if (pos != playerItem->ItemID()) playerItem->RefreshPos(pos);
    shownPos = pos;
    if (shownPos == 0) textPosition->SetText(Tr("tournaments_first"));
}

void LeagueClimb::PlaceRows(bool resorted) {
    const int count = int(TournamentManager::Instance->Players().size());
    // At a scrolledPos of 7.4 the five rows take places 5 to 9, and the row for place 5 sits 2.4 *
    // 136 = 326.4 units up. Places outside the table are hidden, and so is the player's own, which
    // playerItem draws.
    int pos = int(std::lround(scrolledPos)) - int(opponents.size()) / 2;
    for (TournamentItemFinish* row : opponents) {
        const bool shown = pos >= 0 && pos < count && pos != shownPos;
        row->Visibility(shown);
        if (shown && (resorted || row->ItemID() != pos)) row->PrepareItem(pos);
        row->rect().SetAnchoredPosition({0, (scrolledPos - float(pos++)) * opponentsOffset});
    }
}
