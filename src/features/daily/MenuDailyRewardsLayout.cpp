/*
 * Builds the daily rewards popup: a track of chests over a progress bar, a grid of six weekday
 * cards, the wide Sunday card and the countdown. BuildDay adds what the seven cards share, and
 * SetRewardState later switches those parts by state. Texts and marks that depend on progress stay
 * unset here, so Redraw has to follow Build.
 */
#include "features/daily/MenuDailyRewards.h"

#include "ui/frame/ChestIcon.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

void MenuDailyRewards::Build() {
    Widget popup = AddFrame("daily_reward_title");

    Widget track = popup.Panel(Plate::well, "Chests").Height(250);
    Widget counter = track.Panel(Plate::Of(Role::info), "Days").Size(150, 150).Left(16);
    text_total_days = counter.Text({}, Style::label).Fill({10, 8, 10, 20});
    Widget bar = track.Bar(Role::primary, 36).Sides(176, 76).Bottom(62).Bind(slider_days);
    for (size_t slot = 0; slot < reward_chests.size(); ++slot) {
        DailyRewardsChest& chest = reward_chests[slot];
        // Slots 0 to 4 stand for days 2 to 10 of a block: slot 0 sits at 0.154 of the bar, slot 4
        // at its end.
        const Vector2 point{BarShare(2 + 2 * int(slot)), 0.5f};
        Widget picture = bar.Box(fmt::format("Chest{}", slot)).Size(116).Pin(point, {0, 88});
        chest.icon = picture.Box("Icon").Add<ChestIcon>(slot + 1 == reward_chests.size() ? ChestIcon::Look::epic
                                                                                         : ChestIcon::Look::plain);
        // The captured reference stays valid because chest is an element of the member array, not
        // a local copy.
        picture.OnTap([this, &chest] { OpenChest(chest); });
        chest.tick = picture.Icon("tick", 66).At(12, -18);
        chest.badge = picture.Badge().Pin({1, 1}, {-16, -4}).Scaled(0.75f);
        chest.text_lvl = bar.Text({}, Style::note).Width(110).Pin(point, {0, -44});
    }

    Widget week = popup.Grid({276, 274}, 3);
    for (int day = 0; day < DailyRewardsManager::sunday; ++day) {
        Widget card = week.Panel(Plate::tile);
        reward_items[day].rewardTransform = card.Box("Reward").Size(168).Bottom(34);
        BuildDay(card, day);
    }
    Widget sunday = popup.Panel(Plate::tile).Height(370);
    // Four columns for the four kinds in Sunday's bundle: coins, gems, designs and artifacts.
    reward_items.back().rewardTransform = sunday.Box("Reward").Height(160).Sides(24).Top(76).AsGrid(Vector2{160}, 4);
    text_sunday_info = sunday.Text({}, Style::body.Sized(30)).Height(100).Sides(24).Bottom(24);
    BuildDay(sunday, DailyRewardsManager::sunday);

    text_next_reward = CountdownLabel::On(popup.Timer().node());
}

void MenuDailyRewards::BuildDay(Widget card, int day) {
    DailyRewardsItem& item = reward_items[day];
    card.Named(fmt::format("Day{}", day)).OnTap([this, day] { OpenDailyReward(day); }).Bind(item.img_card);
    card.Text(fmt::format("weekday{}", day), Style::body).Sides(16).Top(20);
    Widget mark =
        card.Panel(Plate{Theme::well.WithAlpha(0.6f)}.Rounded(Theme::tileRadius), "Mark").Fill().Bind(item.img_mark);
    item.img_icon = mark.Icon({}, 110).At(0, -6);
    Widget highlight = card.Box("Ready").Bind(item.highlight);
    highlight.FocusRing(Theme::tileRadius);
    highlight.Badge();
}

void MenuDailyRewards::SetRewardState(int day, DayState state) {
    const DailyRewardsItem& item = reward_items[day];
    const bool over = state == DayState::taken || state == DayState::skipped;
    // The order decides: a taken or skipped Sunday looks done, and a ready Sunday keeps its own
    // tint, with the highlight alone to show that it is ready.
    item.img_card->plate = over                                 ? Plate::rowDone.Rounded(Theme::tileRadius)
                           : day == DailyRewardsManager::sunday ? Plate::Tinted(Theme::epic)
                           : state == DayState::ready           ? Plate::Tinted(Theme::TonesOf(Role::confirm).top)
                                                                : Plate::tile;
    item.img_mark->SetActive(over);
    // The cross is set for ready and coming days too, but the mark that holds it is hidden then.
    item.img_icon->sprite = Sprite::Named(state == DayState::taken ? "tick" : "close");
    item.highlight->SetActive(state == DayState::ready);
}
