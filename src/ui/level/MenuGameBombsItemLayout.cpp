/*
 * Builds a bomb slot and dresses it for a card and a state. The slot's node holds the tap, the
 * item and the animator, while the poses move, scale and grey a body inside it, so the slot keeps
 * its place in the row. `ShowCard` sets sizes and plates at once, then wakes the animator to ease
 * into the state. When the pose ends, `AnimDisable` is called to let the animator rest.
 */
#include "ui/level/MenuGameBombsItem.h"

#include "engine/anim/Easing.h"
#include "ui/frame/AnimDisable.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

namespace {

constexpr float slotWidth = 180, slotHeight = 190, cardHeight = 110, barrelCardHeight = 140;
constexpr float iconWidth = 140, iconHeight = 120, iconCardHeight = 80;
constexpr float poseSeconds = 0.18f, selectedLift = 22;
constexpr float moreWidth = 76;   ///< What a home chip gains for its bonus tag.
constexpr float homeIconX = -14;  ///< From the chip's centre.

Plate CountPlate(Role role) {
    return {.face = Theme::TonesOf(role).face(), .radius = Radii::full, .outline = Theme::thinOutline};
}

/// Each state eases from wherever the last one left the slot, and then the slot's animator rests.
void AddStates(Animator& animator, Widget body, AnimDisable& rest) {
    const auto add = [&](const char* name, float lift, float scale, float grey) {
        // Shared, because one closure writes the starting pose and another reads it. The three
        // parts are lift, scale and grey.
        const auto from = std::make_shared<Vector3>();
        // The body must already have its `CanvasGroup`; `Add` attaches it before it calls
        // `AddStates`.
        CanvasGroup* group = &body.As<CanvasGroup>();
        const auto enter = [=] { *from = {body.rect().anchoredPosition().y, body.node().localScale().x, group->grey}; };
        const auto pose = [=](float seconds) {
            const Vector3 now = glm::mix(*from, Vector3{lift, scale, grey}, Ease::OutBack(seconds / poseSeconds));
            body.rect().SetAnchoredPosition({0, now.x});
            body.node().SetLocalScale(now.y);
            // `OutBack` overshoots its target, so easing from grey 1 to 0 dips below 0 on the way
            // and needs the clamp. Lift and scale keep the overshoot as a small bounce.
            group->grey = Clamp01(now.z);
        };
        const auto end = [done = Ref<AnimDisable>(rest)] {
            if (done) done->DisableAnim();
        };
        animator.AddState({.name = name, .duration = poseSeconds, .pose = pose, .onEnter = enter, .onEnd = end});
    };
    add("selected", selectedLift, 1.1f, 0);
    add("on", 0, 1, 0);
    add("off", 0, 0.92f, 1);
}

}  // namespace

MenuGameBombsItem& MenuGameBombsItem::Add(Widget row, int id, Type type) {
    const bool small = type == Type::homeIcon;
    // Hidden until `SyncBomb` finds a stack for this index.
    Widget slot = row.Box(fmt::format("Bomb{}", id)).Size(slotWidth, slotHeight).Hidden();
    auto& item = slot.Add<MenuGameBombsItem>();
    item.bombID = id;
    item.typeID = type;
    item.button = slot.OnTap([&item] { item.SelectBomb(); });

    Widget body = slot.Box("Body");
    body.Add<CanvasGroup>();
    Widget card = body.Panel(Plate::tile, "Card").Size(slotWidth, cardHeight).Bottom(small ? 4 : 0).Bind(item.imgCard);
    // The card and the count let taps through to the slot, whose handler is the only one here.
    item.imgCard->takesTaps = false;
    item.imgIcon = body.Icon({}, small ? 96 : 152).Bottom(small ? 22 : 28).X(small ? homeIconX : -8);

    Widget count = card.Panel(CountPlate(Role::info), "Count").Height(small ? 52 : 66).Bind(item.imgCount);
    item.imgCount->takesTaps = false;
    count.AsRow(0, {small ? 16.0f : 20.0f, 0}).FitWidth().Right(-6).Bottom(-6);
    item.textCount = count.Text({}, small ? Style::label.Sized(32) : Style::label).Animated(Motion::bump);
    // A home chip grows to the right to hold it beside its icon, below the caption of the button that holds the
    // chips; a slot of the level has the open sky above it.
    Widget more =
        small ? card.Tag({}, Role::confirm).Pin({1, 1}, {-8, 18}).Scaled(0.85f) : body.Tag({}, Role::confirm).Top(-46);
    more.Named("More").Bind(item.objMorePercent);
    item.textMorePercent = more.node().GetInChildren<Label>();

    item.anim = slot.Add<Animator>();
    // The poses keep their 0.18 seconds even while game time is slowed.
    item.anim->unscaledTime = true;
    AddStates(*item.anim, body, slot.Add<AnimDisable>());
    return item;
}

void MenuGameBombsItem::ShowCard(Card card, std::string_view state) {
    const bool video = card == Card::adBarrel, more = ShowsMore();
    objMorePercent->SetActive(more);
    if (typeID == Type::homeIcon) {
        // A home chip is 140 wide, 216 with the tag, 180 with the ad offer and 256 with both.
        const float width = (video ? slotWidth : iconWidth) + (more ? moreWidth : 0);
        Widget(node()).Size(width, iconHeight);
        imgCard->rect().SetSize({width, iconCardHeight});
        // The chip grows on both sides of its centre, so the icon moves left by half the gain to
        // keep its distance from the left edge: at 140 that is 70 - 14 = 56, and at 216 it is 108
        // - 52 = 56.
        Widget(imgIcon->node()).X(homeIconX - (more ? moreWidth / 2 : 0));
    } else {
        imgCard->rect().SetSize({slotWidth, card == Card::plain ? cardHeight : barrelCardHeight});
    }
    const Plate resting = card == Card::plain ? Plate::tile : Plate::Tinted(video ? Theme::epic : Theme::legendary);
    // Selection overrides the card's own colour.
    imgCard->plate = (state == "selected" ? Plate::Of(Role::primary) : resting).Rounded(Theme::smallButtonRadius);
    imgCount->plate = CountPlate(video ? Role::video : Role::info);

    // The animator was switched off after the last pose, so it has to be enabled before a new one
    // can run.
    anim->SetEnabled(true);
    // Playing the current state again would restart its ease on each sync.
    if (anim->state() != state) anim->Play(state);
}
