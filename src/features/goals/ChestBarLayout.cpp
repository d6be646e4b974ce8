/*
 * Builds the bar with its seven stops and fills in the private fields of each chest, which
 * `BarChest` allows by making `ChestBar` a friend.
 */
#include "features/goals/ChestBar.h"

#include "features/ad_rewards/MenuAdsRewardsChest.h"
#include "features/tasks/TaskCenterChest.h"
#include "ui/frame/ChestIcon.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

template <class Chest>
ChestBar& ChestBar::Add(Widget column, std::function<void()> opened) {
    constexpr float barHeight = 36, chestSize = 90, bigScale = 1.2f, knob = 36;
    Widget well = column.Panel(Plate::well, "Chests").Height(244);
    auto& self = well.Add<ChestBar>();

    Widget bar = well.Bar(Role::primary, barHeight).Sides(96, 48).Bottom(62).Bind(self.slider);
    Widget score = well.Icon({}, 112).Left(6).Bottom(52).Bind(self.imgScore);
    self.text_total = score.Text({}, Style::label).Width(104).Bottom(-40).Animated(Motion::bump);

    Widget stops = bar.Box("Stops").Fill({barHeight / 2, 0});
    for (int id = 0; id < chestCount; ++id) {
        Widget stop = stops.Panel(Plate{.face = Theme::track, .radius = Radii::full, .outline = Theme::thinOutline});
        // The same even entries that `Show` uses for whole chests, so the fill reaches a stop just
        // as its chest is earned: chest 0 stands at entry 2, or 0.107.
        stop.Size(knob).Pin({sliderOffsets[2 * (id + 1)], 0.5f});
        Ref<Node> reached = stop.Panel(Plate{Theme::highlight}.Rounded()).Fill(Theme::thinOutline);
        Ref<Label> text_unlock = stop.Text({}, Style::note).Width(chestSize).At(0, -44);

        const float size = IsBig(id) ? chestSize * bigScale : chestSize;
        // Half the size is added to the height, so that big and plain chests stand on one line: 24
        // + 54 for a size of 108, and 24 + 45 for 90.
        Widget button = stop.Box(fmt::format("Chest{}", id)).Size(size).At(0, 24 + size / 2);
        Chest& chest = button.Add<Chest>();
        button.OnTap([&chest] { chest.OpenChest(); });
        chest.reached = reached;
        chest.text_unlock = text_unlock;
        // Each chest holds its own copy, and `OpenChest` calls it without a test, so it must not
        // be empty.
        chest.opened = opened;
        chest.icon = button.Box("Icon").Add<ChestIcon>(IsBig(id) ? ChestIcon::Look::epic : ChestIcon::Look::plain);
        chest.tick = button.Icon("tick", 58).At(10, -14);
        chest.badge = button.Badge().Pin({1, 1}, {-16, 4}).Scaled(0.75f);
        self.chests[id] = chest;
    }
    return self;
}

// The template's body is in this source file, so a new kind of chest needs its own line here or
// its screen will not link.
template ChestBar& ChestBar::Add<TaskCenterChest>(Widget, std::function<void()>);
template ChestBar& ChestBar::Add<MenuAdsRewardsChest>(Widget, std::function<void()>);
