/*
 * Builds a stop as either a level disc or a reward tile and dresses it for its state. The two
 * kinds fill different members, and ShowState, which SetProgressState calls, touches only those of
 * the kind at hand.
 */
#include "ui/frame/ViewportVis.h"
#include "ui/home/EdgeFade.h"
#include "ui/home/ProgressItem.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float levelHeight = 176, rewardHeight = 290;
constexpr float discSize = 128, activeDiscSize = 176;
const Vector2 rewardSize{500, 254};

}  // namespace

ProgressItem& ProgressItem::Build(Widget path, RectTransform& viewport, ProgressType type) {
    const bool reward = type == ProgressType::reward;
    Widget box = path.Box("Item").Height(reward ? rewardHeight : levelHeight);
    box.Add<ViewportVis>();
    auto& item = box.Add<ProgressItem>();
    // The type given to PrepareProgress later must agree with this choice. A level has no objCards
    // or rewardTransform, and a reward has no ring, lock or number.
    reward ? item.BuildReward(box) : item.BuildLevel(box);
    // Needs img_back, which both builders bind.
    item.img_back->node().Add<EdgeFade>(viewport);
    return item;
}

void ProgressItem::BuildLevel(Widget item) {
    Widget disc = item.Panel({}, "Disc").Size(discSize).Animated(Motion::bump).Bind(img_back);
    objRing = disc.FocusRing(Radii::full);
    text_progress = disc.Text().Fill({12, 0, 12, 10});
    text_progress->style.fit = TextFit::shrink;
    img_icon = disc.Icon("check").Fill({26, 22, 26, 30});
    objLock = disc.Icon("lock", 54).Pin({1, 0}, {-10, 20});
}

void ProgressItem::BuildReward(Widget item) {
    Widget tile = item.Panel(Plate::tile, "Reward").Animated(Motion::bump).Bind(img_back);
    Widget cards = tile.Box("Preview").Bind(objCards);
    cards.Text("path_stage_reward", Style::note.Sized(34)).Sides(24).Top(18);
    rewardTransform = cards.Box("Cards").Height(140).AsGrid({140, 140}, 3, 12).Sides(20).Bottom(34);
    Widget taken = tile.Icon("chest_empty", 108).At(0, 8).Bind(img_icon);
    taken.Icon("tick", 64).Pin({1, 0}, {-10, 18});
}

void ProgressItem::ShowState() {
    const bool done = myState == ProgressState::done, active = myState == ProgressState::active;
    const Widget back(img_back->node());
    img_icon->SetActive(done);
    // Plays on each call that finds the stop active, even if it was active before.
    if (active) back.As<Motion>().Play();
    if (myType == ProgressType::reward) {
        objCards->SetActive(!done);
        // A taken reward shrinks from its 500 by 254 tile to a square of 150 around the empty
        // chest. The return below keeps it from the members that only a level has.
        done ? back.Size(150).At(0, -40) : back.Size(rewardSize.x, rewardSize.y).At(0, 0);
        return;
    }
    img_back->plate = Plate::Of(done ? Role::confirm : active ? Role::primary : Role::disabled).Rounded();
    back.Size(active ? activeDiscSize : discSize);
    objRing->SetActive(active);
    objLock->SetActive(!done && !active);
    // A finished level has no number, as the check mark takes its place. Otherwise the text is
    // passed as Raw because it is a number and not a key.
    Widget(text_progress->node())
        .Styled(active ? Style::title : Style::label.Sized(44))
        .Says(Raw(done ? "" : progressCount));
}
