/*
 * Draws a sprite fitted or stretched to its rectangle; a partial fill clips the full-size picture
 * rather than squeezing it.
 */
#include "engine/ui/Image.h"

void Image::Draw(DrawList& list, const Rect& area) {
    if (!sprite || fill <= 0) return;
    const Rect picture = stretch ? area : sprite.FittedIn(area);
    if (fill < 1) {
        const Vector2 share = fillFrom == FillFrom::left ? Vector2{fill, 1} : Vector2{1, fill};
        list.ClipTo({picture.min, picture.min + picture.size() * share});
    }
    list.Image(sprite, picture);
}
