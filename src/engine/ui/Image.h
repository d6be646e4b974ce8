#pragma once

#include "engine/ui/Graphic.h"

/// A sprite, as large as fits its rectangle.
class Image : public Graphic {
public:
    enum class FillFrom { left, bottom };

    explicit Image(Sprite sprite = {}) : sprite(sprite) {}

    Sprite sprite;
    bool stretch = false;  ///< Gives up the sprite's proportions.
    float fill = 1;        ///< The share of it that shows.
    FillFrom fillFrom = FillFrom::left;

private:
    void Draw(DrawList& list, const Rect& area) override;
};
