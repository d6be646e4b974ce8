/*
 * Builds the popup with one tappable row for each reward, and restyles a row by its state. Build
 * sets only what stays the same, such as the league's badge; texts, cards and marks are filled in
 * by RefreshMenu, which calls Dress on every row.
 */
#include "tournaments/MenuTournamentRankRewards.h"

#include "tournaments/LeagueTexts.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

void MenuTournamentRankRewards::Build() {
    Widget popup = MenuCanvas::Popup(
        node(),
        {.title = "tournaments_rewards_title", .onClose = [this] { SelectClose(); }, .width = 980, .height = 1560});
    Widget list = popup.List("List", 16).Bind(scrollRect);
    for (int id = 0; id < int(rankRewards.size()); ++id) {
        TournamentRankRewardsItem& item = rankRewards[id];
        Widget row = list.content().Panel(Plate::row, fmt::format("Reward{}", id)).Height(250);
        // The id is captured by value, since the tap comes long after the loop variable is gone.
        row.OnTap([this, id] { RankRewardsAction(id); }).Bind(item.imgCard, item.button);
        row.Icon({}, 190).Left(16).As<Image>().sprite = LeagueTexts::Badge(id + 1);
        item.textInfo = row.Text({}, Style::body).Height(70).Sides(224, 40).Top(8).AlignLeft();
        item.rewardTransform =
            row.Box("Cards").Height(144).Sides(224, 20).Bottom(24).AsGrid(Vector2{144}, 4, 14).AlignLeft();
        Widget done = row.Panel({Theme::cream.WithAlpha(0.5f)}, "Done").Bind(item.imgMark);
        // The league's badge spans 16 to 206 from the left and the tick 104 to 214, so the tick
        // lies over the badge's right half.
        done.Icon("tick", 110).Left(104).Bottom(26);
        item.objReady = row.Badge();
    }
    textTimer = CountdownLabel::On(popup.Timer().node());
}

// Each part is set for every state, not only switched on, because rows are reused: a season's
// reset takes a row from taken back to active, and its mark has to go again.
void MenuTournamentRankRewards::Dress(const TournamentRankRewardsItem& item, TaskState state) {
    item.imgCard->plate = state == TaskState::ready   ? Plate::rowReady
                          : state == TaskState::taken ? Plate::rowDone
                                                      : Plate::row;
    item.imgMark->SetActive(state == TaskState::taken);
    item.objReady->SetActive(state == TaskState::ready);
}
