/*
 * Picks the chest's picture when look or state changes, and animates it from the clock while
 * drawing.
 */
#include "ui/frame/ChestIcon.h"

#include "engine/core/Time.h"
#include "ui/kit/Theme.h"

namespace {

constexpr const char* iconNames[] = {"chest", "chest2", "chest3"};  ///< By `Look`.
constexpr float bobRate = 10;                                       ///< Radians a second.
constexpr float bobShare = 0.08f;                                   ///< Of its height.

}  // namespace

void ChestIcon::Set(Look look, ChestState state) {
    currentLook = look;
    currentState = state;
    // A rare chest that is opened gives "chest2_empty".
    sprite = Sprite::Named(std::string(iconNames[int(look)]) + (state == ChestState::opened ? "_empty" : ""));
}

void ChestIcon::Draw(DrawList& list, const Rect& area) {
    Rect box = sprite.FittedIn(area);
    if (currentState == ChestState::ready) {
        // Drawn first, to lie behind the chest, and from the box before it bobs, so the glow stays
        // still.
        list.Glow(box.center(), box.size().x * 0.8f, Theme::highlight);
        box.max.y += box.size().y * bobShare * float(std::sin(bobRate * Time::time()));
    }
    list.Image(sprite, box);
}
