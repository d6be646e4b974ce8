#pragma once

#include "content/kit/Fitting.h"
#include "content/kit/Site.h"

/// What square and round walls have in common: the colour of each course, the footing, trim, windows, door and roof.
class Facade {
public:
    Facade(const Site& site, const Spec& spec);

    Finish FinishOf(int row, int column) const;
    /// Adds trim and, where one is due, a window to `face`, which is place `column` along a wall in course `row`.
    void Decorate(Shape& shape, Facet& face, int row, int column) const;
    /// Paints the door on the wall that lies `front` before the middle.
    void AddDoor(float front) const;
    /// Builds the roof at `height`. `footprint` holds the keys that give it the size of the walls' top.
    void AddRoof(float height, Json footprint) const;

private:
    const Site& site;
    const Spec& spec;
    size_t firstBlock;
    std::optional<Color> base, trim;
    Fitting window;
    Vector2Int spacing;  ///< A window on every x-th block of every y-th course.
    bool alternate;      ///< The colours change around the wall, not up it.
};
