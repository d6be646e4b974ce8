/*
 * Draws a card whose proportions follow its shorter side. `Show` stores picture, colour and text,
 * and `Arrange` then places icon and amount by whether there is text. `Draw` derives the ground's
 * shades from `tone`.
 */
#include "ui/kit/CardFace.h"

#include "ui/kit/Plate.h"

void CardFace::Show(Sprite picture, Color ground, std::string_view text) {
    tone = ground;
    icon->sprite = picture;
    amount->SetText(text);
}

void CardFace::Arrange() {
    const Vector2 size = rect().size();
    const float side = std::min(size.x, size.y), em = std::round(std::max(side * 0.22f, Theme::smallestText));
    const bool labelled = amount && !amount->text().empty();
    // With text, a 200 by 200 card has an inset of 34 and a raise of 16: the icon keeps 18 above
    // it and 50 below, where the amount goes.
    const float raise = side * (labelled ? 0.08f : 0.02f), inset = side * (labelled ? 0.17f : 0.14f);
    if (icon) icon->rect().SetInsets({inset, inset - raise, inset, inset + raise});
    if (!labelled) return;
    amount->style.size = em;
    amount->rect().SetInsets({4, size.y - side * 0.04f - em * 1.3f, 4, side * 0.04f});
}

void CardFace::Draw(DrawList& list, const Rect& area) {
    const float side = std::min(area.size().x, area.size().y);
    const float radius = side * 0.18f, rim = side * 0.05f, lip = side * 0.055f;
    const float outline = side < 140 ? Theme::thinOutline : Theme::outline;
    Plate{tone.Mixed(Theme::white, 0.45f), tone.Mixed(Theme::ink, 0.35f), lip, radius, outline}.Draw(list, area);

    // The extra `lip` at the bottom keeps the rim equally wide all round the raised face.
    const Rect inside = Insets{outline + rim, outline + rim, outline + rim, outline + rim + lip}.Inside(area);
    list.Box(inside, {.fill = {tone.Mixed(Theme::ink, 0.1f), tone}, .radii = radius * 0.6f});
    list.Glow(inside.center(), side * 0.42f, Theme::white.WithAlpha(0.75f));
}
