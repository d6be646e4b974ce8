/*
 * Draws the looping film of a house ad purely from the time it is given; no state is kept between
 * frames. Draw moves the origin to the middle of the area, paints the meadow, and then hands over
 * to DrawWindUp before the bang or to DrawPayOff after it. The script chooses how the hero winds
 * up and which icons appear. Later shapes cover earlier ones, so the order of the calls is the
 * depth of the picture.
 */
#include "ui/publisher/HouseAdFilm.h"

#include "engine/anim/Easing.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "ui/kit/Ornaments.h"

namespace {

// Seconds.
constexpr float bangAt = 1.6f, loopLength = 6.5f, flashLength = 0.25f;

// The film's origin is its middle.
constexpr float groundY = -290, gravity = 2200;
const Vector2 heroPlace{0, -145};
constexpr float heroSize = 400;

// Draws the icon around the origin of its own transform, so it turns about its middle. The scope
// keeps that transform from reaching what is drawn next.
void DrawIcon(DrawList& list, const char* name, Vector2 place, float size, float degrees = 0) {
    const DrawList::Scope scope(list);
    list.state.transform = list.state.transform * Transform2D::From(place, degrees);
    const Sprite sprite = Sprite::Named(name);
    list.Image(sprite, sprite.FittedIn({Vector2(-size / 2), Vector2(size / 2)}));
}

void DrawMeadow(DrawList& list, float seconds) {
    // This is 470, and the 20 beyond the half side leave room for the shake, which moves the
    // picture by up to 16.
    constexpr float reach = HouseAdFilm::side / 2 + 20;
    list.Box({{-reach, groundY}, {reach, reach}}, {Theme::sky});
    // Each cloud is a starting x, a height and a scale. The scale also sets the speed, so small
    // clouds seem farther off: 40 units a second at 1, but 22 at 0.55.
    for (const Vector3& cloud : {Vector3{120, 330, 1}, Vector3{700, 230, 0.7f}, Vector3{1000, 380, 0.55f}}) {
        const float size = cloud.z;
        // Wraps x between -600 and 600. Even the largest cloud is out of sight when it jumps: at
        // 600 its left edge is at 480, past the reach of 470.
        const Vector2 place{Repeat(cloud.x + seconds * 40 * size, 1200) - 600, cloud.y};
        list.Box({place - Vector2{120, 30} * size, place + Vector2{120, 30} * size}, {Theme::white, Radii::full});
        list.Circle(place + Vector2{-35, 30} * size, 55 * size, Theme::white);
        list.Circle(place + Vector2{40, 20} * size, 42 * size, Theme::white);
    }

    const Theme::Tones grass = Theme::TonesOf(Role::confirm);
    const Color far = grass.bottom.Mixed(Theme::sky.bottom, 0.55f), near = grass.bottom.Mixed(Theme::sky.bottom, 0.3f);
    // The hills are whole circles sunk below the horizon; the grass drawn over them later hides
    // the rest. This one rises 190 above the ground.
    list.Circle({260, groundY - 230}, 420, far);
    list.Circle({-300, groundY - 220}, 360, near);
    for (const Vector2& tree : {Vector2{-370, 1.0f}, Vector2{-275, 0.65f}, Vector2{365, 0.9f}}) {
        const Vector2 foot{tree.x, groundY};
        list.Line(foot, foot + Vector2{0, 90 * tree.y}, 22 * tree.y, Theme::brown);
        for (const Vector2& ball : {Vector2{-32, 105}, Vector2{32, 105}, Vector2{0, 150}})
            list.Circle(foot + ball * tree.y, 48 * tree.y, {grass.bottom, grass.lip});
    }
    list.Box({{-reach, -reach}, {reach, groundY}}, {grass.face()});
    list.Box({{-230, groundY - 52}, {230, groundY - 8}}, {Theme::shadow, Radii::full, {}, 14});
}

/// Where something thrown at `velocity` is after `seconds`.
Vector2 Flight(Vector2 from, Vector2 velocity, float seconds) {
    // Thrown upwards at 500, something has risen 250 and dropped 275 after half a second, so it is
    // already 25 below its start.
    return from + velocity * seconds - Vector2{0, gravity / 2 * seconds * seconds};
}

/// A house of toy blocks, `seconds` after it was hit; whole before that.
void DrawHouse(DrawList& list, float seconds) {
    constexpr int columns = 3, rows = 5;
    constexpr float block = 104;
    // Made anew for every frame, so it has to repeat the same numbers; otherwise the blocks would
    // jump about instead of following one path each.
    Random random;
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns, column = i % columns;
        // Block 7 is row 2, column 1, and rests at x 0 and y -290 - 30 + 2.5 * 104 = -60.
        const Vector2 rest{float(column - 1) * block, groundY - 30 + (float(row) + 0.5f) * block};
        // The side columns are pushed outwards at 520 before the random part, and higher rows
        // start faster, so the house bursts apart from its middle.
        const Vector2 velocity{rest.x * 5 + random.Range(-260.0f, 260.0f), random.Range(500.0f, 900.0f) + rest.y};
        const float spin = random.Range(-400.0f, 400.0f), t = std::max(seconds, 0.0f);

        const DrawList::Scope scope(list);
        list.state.transform = list.state.transform * Transform2D::From(Flight(rest, velocity, t), spin * t);
        const Role paint = row == rows - 1 ? Role::danger
                           : row == 0      ? Role::disabled
                           : row % 2       ? Role::primary
                                           : Role::light;
        // Each block is drawn 110 wide at a spacing of 104, so the outlines of neighbours overlap
        // rather than double.
        list.Box({Vector2(-block / 2 - 3), Vector2(block / 2 + 3)},
                 {Theme::TonesOf(paint).face(), 14, {Theme::outline, Theme::ink}});
        // The door goes in the middle of the bottom row. Between that row and the roof, odd sums
        // of row and column give a chequered set of five windows.
        if (row == 0 && column == 1)
            list.Box({{-28, -52}, {28, 30}}, {Theme::brown, {28, 28, 0, 0}, {Theme::thinOutline, Theme::ink}});
        else if (row > 0 && row < rows - 1 && (row + column) % 2)
            list.Box({Vector2(-27), Vector2(27)},
                     {Theme::TonesOf(Role::info).face(), 8, {Theme::thinOutline, Theme::ink}});
    }
}

void DrawCoinFountain(DrawList& list, float seconds) {
    constexpr int coins = 18;
    constexpr float life = 1.5f;
    Random random;
    for (int i = 0; i < coins; ++i) {
        const Vector2 velocity{random.Range(-520.0f, 520.0f), random.Range(850.0f, 1400.0f)};
        // Staggers the coins over one life: coin 6 of 18 starts after 0.5 seconds, and before that
        // its age is negative.
        const float age = seconds - life * float(i) / coins;
        if (age < 0) continue;
        // A coin starts over after 1.5 seconds. Even the fastest, at 1400, is then at y -520,
        // below the picture's edge at -450, so the restart is not seen.
        const float t = Repeat(age, life);
        DrawIcon(list, i % 4 ? "coin" : "gem", Flight(heroPlace, velocity, t), 74, velocity.x * t);
    }
}

}  // namespace

void HouseAdFilm::Draw(DrawList& list, const Rect& area, float seconds) const {
    const DrawList::Scope scope(list);
    const float t = Repeat(seconds, loopLength), sinceBang = t - bangAt;
    // The shake starts at 16 with the bang and fades to nothing in 0.4 seconds.
    const float shake = sinceBang < 0 ? 0 : 16 * (1 - Clamp01(sinceBang / 0.4f));
    const Vector2 jolt = Vector2{std::sin(t * 70), std::cos(t * 55)} * shake;
    // The longer side decides, so the picture covers the area and may stick out on the shorter
    // one: 1800 by 900 gives a scale of 2.
    const float scale = std::max(area.size().x, area.size().y) / side;
    list.state.transform = list.state.transform * Transform2D::From(area.center() + jolt, 0, Vector2(scale));

    // Takes the running time, not the looped one, so the clouds drift on across the cut.
    DrawMeadow(list, seconds);
    sinceBang < 0 ? DrawWindUp(list, t) : DrawPayOff(list, sinceBang);

    // A flash marks the bang, and hides the cut back to the start.
    const float fromCut = seconds < loopLength / 2 ? flashLength : std::min(t, loopLength - t);
    // During the first half loop fromCut equals flashLength, which makes the second term 0, so the
    // film does not open on white. Later, 0.1 seconds from the cut, that term is 0.6. The bang
    // starts at 0.8 and is gone after 0.25 seconds, when its term turns negative.
    const float flash = std::max(sinceBang < 0 ? 0 : 0.8f * (1 - sinceBang / flashLength), 1 - fromCut / flashLength);
    if (flash > 0) list.Box({Vector2(-side), Vector2(side)}, {Theme::white.WithAlpha(flash)});
}

void HouseAdFilm::DrawWindUp(DrawList& list, float seconds) const {
    const float progress = seconds / bangAt, entrance = Ease::OutBack(seconds / 0.35f);
    switch (script.build) {
    case HouseAdScript::Build::thrown: {
        DrawHouse(list, 0);
        // The flight begins at 0.48 seconds and ends at heroPlace just as the bang comes, which is
        // where DrawPayOff centres the explosion.
        const float flown = InverseLerp(0.3f, 1, progress);
        const Vector2 place = Lerp(Vector2{-320, -310}, heroPlace, flown) + Vector2{0, 400 * Ease::Hump(flown)};
        return DrawIcon(list, script.hero, place, Lerp(240.0f, 130.0f, flown) * entrance, -540 * flown);
    }
    case HouseAdScript::Build::shaken:
        // Both movements are multiplied by progress, so the unrest grows towards the bang:
        // halfway, the hops reach 15 and the tilt 6 degrees.
        return DrawIcon(list, script.hero, heroPlace + Vector2{0, 30 * progress * std::abs(std::sin(seconds * 12))},
                        heroSize * entrance, 12 * progress * std::sin(seconds * 32));
    case HouseAdScript::Build::spun:
        // Three full turns end upright, which matches the untilted hero after the bang.
        return DrawIcon(list, script.hero, heroPlace, heroSize * entrance, -1080 * Ease::InOut(progress));
    case HouseAdScript::Build::driven:
        // Needs no entrance: 700 to the left, the hero's right edge is at -500, outside the
        // picture.
        return DrawIcon(list, script.hero,
                        heroPlace + Vector2{-700 * (1 - Ease::InOut(progress)), 8 * std::sin(seconds * 30)}, heroSize,
                        3 * std::sin(seconds * 14));
    case HouseAdScript::Build::grown: {
        constexpr float steps = 4;
        const float step = std::floor(progress * steps), within = progress * steps - step;
        // Four steps of 0.4 seconds, each growing in its first half and resting in its second. The
        // settled sizes are 160, 220, 280 and 340.
        const float size = heroSize * (0.25f + 0.15f * (step + Ease::OutBack(within * 2)));
        // Half the size is added to the height, so the hero grows upwards from a fixed foot, apart
        // from the hop in each step.
        const Vector2 place{0, groundY - 30 + size / 2 + 60 * Ease::Hump(within)};
        DrawIcon(list, script.hero, place, size);
        return DrawIcon(list, "upgrade", place + Vector2{size / 2 + 50, 120 * within}, 120 * Ease::Hump(within));
    }
    }
}

void HouseAdFilm::DrawPayOff(DrawList& list, float seconds) const {
    Ornaments::Rays(list, heroPlace, 620 * Ease::Out(seconds / 0.5f), Theme::highlight);
    DrawCoinFountain(list, seconds);
    // Starting at 0.3 lets the new hero appear partly grown at the bang instead of from nothing.
    // Afterwards it breathes by 3 percent, or 12 units.
    const float size = heroSize * (Ease::OutBack(0.3f + seconds / 0.5f) + 0.03f * std::sin(seconds * 5));
    DrawIcon(list, script.heroAfter, heroPlace, size);

    for (size_t i = 0; i < script.prizes.size(); ++i) {
        // Prizes leave one after another: the first after 0.25 seconds, the fifth after 0.73.
        const float out = Ease::OutBack((seconds - 0.25f - 0.12f * float(i)) / 0.45f);
        if (out <= 0.01f) continue;
        // Centred for five prizes, which get 54, 27, 0, -27 and -54 degrees.
        const float degrees = 27 * (2 - float(i)), sway = std::sin(seconds * 3 + float(i));
        // The distance grows with the same factor as the size, so a prize seems to come out of the
        // hero.
        const Vector2 place = Transform2D::From(heroPlace, degrees) * Vector2{0, (415 + 10 * sway) * out};
        list.Circle(place, 88 * out, Theme::TonesOf(Role::light).face(), {Theme::outline, Theme::ink});
        DrawIcon(list, script.prizes[i], place, 136 * out, 6 * sway);
    }

    // Only a thrown hero has a house to break. By 2 seconds its blocks have fallen far below the
    // picture, so drawing them can stop.
    if (script.build != HouseAdScript::Build::thrown || seconds > 2) return;
    DrawHouse(list, seconds);
    DrawIcon(list, "explosion", heroPlace, 700 * Ease::Hump(0.15f + seconds / 0.7f), 20 * seconds);
}
