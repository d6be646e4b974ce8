#pragma once

#include "engine/core/Math.h"
#include "ui/publisher/HouseAdScript.h"

class DrawList;

/// The moving picture of a house ad: in a sunny meadow the hero winds up, there is a bang, and prizes fan out.
class HouseAdFilm {
public:
    /// What it is drawn for; it is scaled to cover the area that it is given.
    static constexpr float side = 900;

    explicit HouseAdFilm(const HouseAdScript& script) : script(script) {}

    /// The picture `seconds` into the film, which loops.
    void Draw(DrawList& list, const Rect& area, float seconds) const;

private:
    void DrawWindUp(DrawList& list, float seconds) const;
    void DrawPayOff(DrawList& list, float seconds) const;

    const HouseAdScript& script;
};
