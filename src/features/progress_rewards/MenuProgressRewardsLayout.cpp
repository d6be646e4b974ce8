/*
 * Builds the track's page: tinted lanes, a scrolling list with one row for each step, and a fixed
 * head above each lane. Build goes from back to front and hands rows and heads to their own
 * methods, which bind the widgets that RefreshStates changes later. The rails are the one part
 * drawn by code, and they read the reached steps anew whenever they are drawn.
 */
#include "features/progress_rewards/MenuProgressRewards.h"

#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

namespace {

using Track = ProgressRewardsManager;

// The heads end at 400 + 290 = 690 and the list starts at 660, so rows slide in under the heads
// without a gap.
constexpr float headTop = 400, headHeight = 290, listTop = headTop + headHeight - 30;
constexpr float laneWidth = 272, rowHeight = 250, listPadding = 40, markerX = -438;

struct Lane {
    float x;
    Color tone;
    const char* icon;
};

// One entry for each path, in path order. The centres lie 288 apart, which is laneWidth plus a gap
// of 16.
constexpr Lane lanes[Track::pathCount] = {
    {-204, Theme::rare, "chest"}, {84, Theme::epic, "chest2"}, {372, Theme::legendary, "chest3"}};

/// The heap grows with the amount.
std::string GemsIcon(int gems) {
    // upper_bound counts the thresholds that are not above the amount: 300 gives gems0, 400 gives
    // gems1, and 4000 or more gives gems5. The list must stay in ascending order, and a further
    // threshold needs a further picture.
    constexpr std::array thresholds{400, 700, 1500, 2500, 4000};
    return fmt::format("gems{}", std::ranges::upper_bound(thresholds, gems) - thresholds.begin());
}

/// A rail down each lane and behind the levels, filled as far as the player has come, and the line across there.
void DrawRails(DrawList& list, const Rect& area) {
    const int reached = Track::ReachedSteps();
    // The middle of the last row, so the rails don't run on past the final reward.
    const float end = area.min.y + listPadding + rowHeight / 2;
    // The middle of the last reached row: with three steps reached it lies 40 + 2.5 * 250 = 665
    // below the top of the list. This holds only while rows have no gaps and the list's padding is
    // listPadding.
    const float level = reached == 0 ? area.max.y : area.max.y - listPadding - (float(reached) - 0.5f) * rowHeight;
    const auto rail = [&](float offset, Color color) {
        const float x = area.center().x + offset;
        list.Box({{x - 19, end}, {x + 19, area.max.y}}, {.fill = Theme::ink});
        // Six units narrower on each side than the box before it, which leaves a dark edge along
        // the rail.
        list.Box({{x - 13, end}, {x + 13, area.max.y}}, {.fill = Theme::track});
        if (reached > 0) list.Box({{x - 13, level}, {x + 13, area.max.y}}, {.fill = color});
    };
    // The line goes in ahead of the rails, so that they cross over it.
    if (reached > 0) {
        list.Box({{area.center().x + markerX, level - 7}, {area.max.x - Theme::margin, level + 7}},
                 {.fill = Theme::highlight, .radii = Radii::full});
    }
    rail(markerX, Theme::highlight);
    for (const Lane& lane : lanes) rail(lane.x, lane.tone);
}

}  // namespace

void MenuProgressRewards::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::feature);
    page.Ribbon("progress_rewards", 680).Top(180);
    page.CloseButton([this] { SelectClose(); }).Top(166).Right(Theme::margin);
    for (const Lane& lane : lanes) {
        const Plate wash{.face = {lane.tone.WithAlpha(0.55f), lane.tone.WithAlpha(0.15f)}, .radius = 0};
        page.Panel(wash, "Lane").Fill({0, listTop, 0, 0}).Width(laneWidth - 16).X(lane.x);
    }

    Widget list = page.List("List", 0, {0, listPadding}).Fill({0, listTop, 0, 0}).Bind(scroll);
    snap = list.Add<ScrollSnap>();
    viewportOptimizer = list.Add<ViewportOptimizer>();
    // Added ahead of the rows, so the rails lie behind the stars and cards.
    list.content().Draw(DrawRails, "Rails").Fill();
    for (int id = 0; id < Track::rewardCount; ++id) BuildStep(list.content(), id);
    // Has to wait until the loop above has added every row with its ViewportVis.
    viewportOptimizer->PrepareViewportOptimizer();

    Widget level = page.Panel(Plate::tile, "LevelHead").Size(164, 190).Top(headTop + headHeight - 190).X(markerX);
    level.Icon("flag", 110).Top(10);
    level.Text("Level", Style::body).Sides(10).Bottom(22);
    // The heads come after the list, because they have to cover its top 30 units.
    for (int path = 0; path < Track::pathCount; ++path) BuildPath(page, path);
}

void MenuProgressRewards::BuildPath(Widget page, int path) {
    const Lane& lane = lanes[path];
    // The sum of the whole path, taken steps included, so the number in the head never goes down;
    // the free path comes to 11,500.
    int total = 0;
    for (int id = 0; id < Track::rewardCount; ++id) total += Track::GetGemsValue(path, id);

    Widget head = page.Panel(Plate::Tinted(lane.tone), fmt::format("Path{}", path))
                      .Size(laneWidth, headHeight)
                      .Top(headTop)
                      .X(lane.x);
    head.Glow(240).Top(-96);
    head.Icon(lane.icon, 150).Top(-56).Animated(Motion::bob, 0.3f * float(path));
    head.Amount("gem", Raw(std::to_string(total)), Style::item).Top(90).X(0);
    head.Button("Unlock", Role::primary, {}, [this, path] { SelectUnlockPath(path); })
        .Size(laneWidth - 28, 116)
        .Bottom(24)
        .Styled(Style::label.Sized(34))
        .Bind(butUnlocks[path], textButUnlocks[path]);
}

void MenuProgressRewards::BuildStep(Widget list, int id) {
    Step& step = steps[id];
    Widget row = list.Box(fmt::format("Step{}", id)).Height(rowHeight).Bind(step.row);
    row.Add<ViewportVis>();
    step.marker =
        row.LevelStar(140).At(markerX, 0).Says(Raw(std::to_string(Track::GetUnlockLvl(id)))).Add<CanvasGroup>();
    // `path` and `id` are captured by value below, so each card keeps its own pair after the loops
    // have moved on.
    for (int path = 0; path < Track::pathCount; ++path) {
        ProgressRewardItem& item = step.items[path];
        const int gems = Track::GetGemsValue(path, id);
        Widget slot = row.Box(fmt::format("Reward{}", path)).Size(196).At(lanes[path].x, 0);
        slot.OnTap([this, path, id] { SelectItem(path, id); }).Bind(item.butAction);
        // A taken card is made non-interactive, and the button would then add its own grey to the
        // half grey that RefreshStates gives the face.
        item.butAction->greysOut = false;
        // The group sits on the card and not on the slot, so the tick, the lock and the ready ring
        // keep their colours when the card is greyed.
        item.face = slot.Card(GemsIcon(gems), lanes[path].tone, fmt::format("x{}", gems)).Fill().Add<CanvasGroup>();
        item.imgMark = slot.Icon("tick", 100).Pin({1, 1}, {-20, -24});
        item.imgLocker = slot.Icon("lock", 76).Pin({1, 1}, {-12, -14});
        Widget ready = slot.Box("Ready").Bind(item.objReady);
        ready.FocusRing(Theme::tileRadius);
        ready.Badge();
    }
}
