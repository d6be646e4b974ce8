/*
 * Lays out the pack screen and its rows. `Build` makes the frame, tabs, badges, countdown and rows
 * once; no row belongs to a period, since `PreparePack` refills them when the tab changes. Each
 * row binds its widgets to its own fields and sends clicks to its `PackAction`.
 */
#include "features/packs/MenuPackRewards.h"

#include "economy/ads/RVItemText.h"
#include "features/packs/PackRewardsItem.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/HighlightItem.h"
#include "ui/kit/Kit.h"

PackRewardsItem& PackRewardsItem::Add(Widget column, int id) {
    constexpr float card = 122;
    Widget row = column.Panel(Plate::row, "Pack" + std::to_string(id)).Height(236).AsRow(14, {16, 0, 22, Theme::lip});
    auto& self = row.Add<PackRewardsItem>(id);
    self.imgCard = row;
    // The chain ends on the lock, so `imgLocked` is the lock and the offsets move it, while `Bind`
    // has already put the pack's picture in `imgPack`.
    self.imgLocked = row.Icon({}, 164).Bind(self.imgPack).Icon("lock", 76).Right(-4).Bottom(-8);

    Widget middle = row.Column(8);
    self.textPack = middle.Text({}, Style::item).AlignLeft();
    self.rewardTransform = middle.Box("Rewards").Height(card).AsGrid(Vector2{card}, 3, 12).AlignLeft();

    Widget end = row.Box("End").Size(256, 156);
    Widget button = end.Button("Action", Role::primary, {}, [&self] { self.PackAction(); }).Fill();
    RVItemText::On(button).Bind(self.butPackAction, self.textAction);
    self.imgMark = end.Icon("tick", 120).At(0, 0);
    return self;
}

void MenuPackRewards::Build() {
    Widget popup = AddFrame("pack_rewards");
    textHeader = popup["Ribbon"];
    tabs =
        popup.Tabs({"period_daily", "period_weekly", "period_monthly"}, [this](int tab) { SelectPacksTypeTab(tab); });
    for (int tab = 0; tab < PackRewardsManager::typeCount; ++tab) highlights[tab] = AddBadge(*tabs, tab);
    countdown = CountdownLabel::On(popup.Timer().node());
    // The index doubles as the pack's id, so row 0 is the one that costs a video.
    for (int id = 0; id < PackRewardsManager::packMaxCount; ++id) packItems[id] = PackRewardsItem::Add(popup, id);
    textAbout = popup.Paragraph("pack_about", Style::note);
}
