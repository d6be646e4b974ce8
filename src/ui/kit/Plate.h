#pragma once

#include "engine/core/Math.h"
#include "ui/kit/Theme.h"

class DrawList;

/// The slab that nearly everything is made of: shadow, outline, lip, face and gloss.
struct Plate {
    Fill face;
    Color lip = Theme::clear;
    float lipHeight = 0;
    float radius = Theme::rowRadius;
    float outline = 0;
    bool shadow = false, gloss = false;
    std::optional<Color> inlay;  ///< Fills all but a frame of the face.

    void Draw(DrawList& list, const Rect& area) const;

    constexpr Plate Rounded(float corners = Radii::full) const {
        Plate plate = *this;
        plate.radius = corners;
        return plate;
    }

    /// As a button of that role and height.
    static constexpr Plate Of(Role role, float height = Theme::buttonHeight) {
        const Theme::Tones tones = Theme::TonesOf(role);
        const bool tiny = height < 76;
        const float lip = tiny ? Theme::thinLip : height > Theme::mainButtonHeight ? Theme::deepLip : Theme::lip;
        const float radius = tiny ? height * 0.32f : height < 120 ? Theme::smallButtonRadius : Theme::buttonRadius;
        return {tones.face(), tones.lip, lip, radius, tiny ? Theme::thinOutline : Theme::outline, true, true};
    }
    /// A tile in a pale wash of `color`.
    static constexpr Plate Tinted(Color color) {
        const Fill wash{color.Mixed(Theme::white, 0.85f), color.Mixed(Theme::white, 0.5f)};
        return {wash, color.Mixed(Theme::ink, 0.12f), Theme::lip, Theme::tileRadius, Theme::outline, true};
    }
    /// Cream in a frame of that role.
    static constexpr Plate Framed(Role role) {
        const Theme::Tones tones = Theme::TonesOf(role);
        return {tones.face(), tones.lip, Theme::deepLip, Theme::popupRadius, Theme::outline, true, false, Theme::cream};
    }

    static const Plate popup, tile;
    static const Plate row, rowReady, rowDone;  ///< In a list on cream: white, green and sunken.
    static const Plate well;                    ///< Sunken in cream.
    static const Plate dark, slot;              ///< On a page: a sunken panel, and a lighter place in it.
    static const Plate pill, chip;              ///< Fully round: dark, and white with an outline.
    static const Plate veil;                    ///< Over something sold or locked.
    static const Plate bar;                     ///< Behind the tab bar, from edge to edge.
};

inline constexpr Plate Plate::popup = Framed(Role::info);
inline constexpr Plate Plate::tile{
    {Theme::white, Theme::cream}, Theme::creamLip, Theme::lip, Theme::tileRadius, Theme::outline, true};
inline constexpr Plate Plate::row{Theme::white, Color::Hex(0xE8CFA0), Theme::thinLip};
inline constexpr Plate Plate::rowReady{Color::Hex(0xE2F8C4), Color::Hex(0xB5DC8A), Theme::thinLip};
inline constexpr Plate Plate::rowDone{Theme::well, Color::Hex(0xE8CFA0), Theme::thinLip};
inline constexpr Plate Plate::well{Theme::well};
inline constexpr Plate Plate::dark{.face = Theme::ink.WithAlpha(0.45f), .radius = Theme::tileRadius};
inline constexpr Plate Plate::slot{Color::Hex(0x4C5EC8)};
inline constexpr Plate Plate::pill{.face = Theme::ink.WithAlpha(0.75f), .radius = Radii::full};
inline constexpr Plate Plate::chip{.face = Theme::white, .radius = Radii::full, .outline = Theme::thinOutline};
inline constexpr Plate Plate::veil{.face = Theme::ink.WithAlpha(0.45f), .radius = Theme::tileRadius};
inline constexpr Plate Plate::bar{
    .face = {Color::Hex(0x4558C4), Color::Hex(0x2F3890)}, .radius = 0, .outline = Theme::outline};
