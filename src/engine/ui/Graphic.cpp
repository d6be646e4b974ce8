/*
 * Multiplies a graphic's colour into the drawing state, and draws only if some alpha is left.
 */
#include "engine/ui/Graphic.h"

void Graphic::Paint(DrawList& list) {
    const DrawList::Scope scope(list);
    // Alpha is left out of the tint because the next line applies it; otherwise it would count
    // twice.
    list.state.tint = list.state.tint * color.WithAlpha(1);
    list.state.alpha *= color.a;
    if (list.state.alpha > 0) Draw(list, rect().rect());
}

Element::Hit Graphic::HitAt(Vector2 point) const {
    return takesTaps && rect().rect().Contains(point) ? Hit::inside : Hit::miss;
}
