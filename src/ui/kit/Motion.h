#pragma once

#include "engine/ui/Element.h"

/// A small movement of a node and all below it. Only the picture moves: layout, taps and positions do not notice.
/// It runs on unscaled time; switch it off to hold still.
class Motion : public Element {
public:
    enum Kind {
        pulse,    ///< A badge's beat.
        breathe,  ///< The main button.
        bob,      ///< Floats up and down.
        wiggle,   ///< A chest that wants opening.
        spin,     ///< A turn a second.
        pop,      ///< Springs up from nothing whenever it comes on show, and at `Play`.
        bump,     ///< Swells once at `Play`, and whenever the text of the label on its node changes.
        shake,    ///< Shakes sideways once at `Play`, as a refused press does.
    };

    /// `delay` is in seconds; it also sets looping neighbours apart.
    explicit Motion(Kind kind, float delay = 0) : kind(kind), delay(delay) {}

    void Play();
    void Affect(DrawList& list) override;
    /// Unscaled seconds at the last `Play`; negative before the first.
    double started() const { return startedAt; }

    Kind kind;
    float delay;

private:
    double startedAt = -1;
    int64_t lastFrame = -2;
    unsigned seenText = 0;
};

/// From 0.7 over 1.06 to 1, as popups and cards come up.
float PopScale(float seconds);
inline constexpr float popSeconds = 0.28f;
/// A refused press: so far sideways, and so long.
inline constexpr float shakeReach = 8, shakeSeconds = 0.2f;
