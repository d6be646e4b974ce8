/*
 * Builds the revive offer: a dial that counts down, a tile for each of the two ways to revive, and
 * a button to decline. Labels and tiles that depend on the level are kept in members, which
 * ShowMenu fills, shows or hides before it starts the countdown. The dial needs no such update,
 * since its draw function reads chanceTimer itself.
 */
#include "ui/level/MenuSecondChance.h"

#include "economy/ads/RVItemText.h"
#include "ui/kit/Kit.h"

namespace {

/// A dial whose ring runs down clockwise; `left` is 1 when it is full.
void DrawDial(DrawList& list, const Rect& area, float left) {
    const Vector2 middle = area.center();
    const float radius = area.size().x / 2, ring = radius - Theme::outline;
    list.Circle(middle, radius, Theme::track, {Theme::outline, Theme::ink});
    list.Sector(middle, ring, {.sweepDegrees = -360 * left, .inner = Theme::highlight, .outer = Theme::highlight});
    // Drawn last, the face covers the middle of the sector, which leaves a ring visible from 0.74
    // of the radius outwards.
    list.Circle(middle, radius * 0.74f, Theme::TonesOf(Role::danger).face(), {Theme::outline, Theme::ink});
}

/// A tile with the share of the bombs that it gives back; its button is still to be added.
Widget AddOffer(Widget row, const char* name, Color tone, std::initializer_list<const char*> bombs, Ref<Label>& share) {
    Widget tile = row.Panel(Plate::Tinted(tone), name).Size(404, 500).AsColumn(0, {24, 20, 24, 36});
    Widget heap = tile.Box("Bombs").Animated(Motion::bob);
    heap.Glow(340);
    // Centres the heap on 0 for any number of bombs: two get places -0.5 and 0.5, so x is -50 and
    // 50; three get -1, 0 and 1, so the outer ones sit 22 lower and lean 16 degrees.
    float place = (1 - float(bombs.size())) / 2;
    for (const char* bomb : bombs) {
        heap.Icon(bomb, 150).At(place * 100, -std::abs(place) * 22).Turned(-place * 16);
        ++place;
    }
    share = tile.Text({}, Style::title);
    tile.Text("revive_bombs", Style::body);
    tile.Gap(10);
    return tile;
}

}  // namespace

void MenuSecondChance::Build() {
    Widget popup = MenuCanvas::Popup(node(), {.title = "revive_title", .layer = MenuLayer::feature});
    const auto dial = [this](DrawList& list, const Rect& area) {
        // The offer ends at 1 and not at 0, so both ends are shifted by 1: a timer of 11 gives 1,
        // 6 gives 0.5, and 1 gives an empty ring.
        DrawDial(list, area, (chanceTimer - 1) / (chanceDelay - 1));
    };
    text_timer = popup.Draw(dial, "Dial").Size(240).Text({}, Style::title.Sized(92)).Fill().Animated(Motion::bump);
    popup.Paragraph("revive_question", Style::item);

    Widget offers = popup.Row();
    Widget video = AddOffer(offers, "VideoOffer", Theme::epic, {"sticky", "timed"}, text_revive_percent_ads);
    text_revive_ads = RVItemText::On(video.Button("Video", Role::video, {}, [this] { RestoreHalfHP(); }).Wide());
    // The whole tile is kept, so hiding it takes its button and texts along.
    objReviveAds = video;
    Widget gems = AddOffer(offers, "GemOffer", Theme::rare, {"sticky", "impact", "timed"}, text_revive_percent_gems);
    text_price = gems.Button("Gems", Role::primary, {}, [this] { RestoreFullHP(); }).Wide();
    objRevive = gems;

    const auto decline = [this] {
        Sound(SndInterface::click_close);
        SkipChance();
    };
    popup.Button("Decline", Role::danger, "revive_decline", decline).Size(420, Theme::minTap);
}
