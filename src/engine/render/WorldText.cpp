#include "engine/render/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Node.h"

namespace {

constexpr float em = 64;  ///< The layout's units to the em.

}  // namespace

void WorldText::Submit(SceneView& view) {
    if (!content.empty() && color.a > 0) view.AddText(*this);
}

void WorldText::Print(DrawList& list, const Camera& camera) {
    const Vector3 origin = camera.WorldToScreenPoint(node().position());
    if (origin.z < camera.nearClip) return;
    auto onScreen = [&](Vector3 axis) {
        return Vector2{camera.WorldToScreenPoint(node().ToWorld(axis * fontSize)) - origin} / em;
    };
    list.state.transform = {onScreen(Axis::right), onScreen(Axis::up), origin};
    if (list.state.transform.scale().y * em < 1) return;

    const bool wraps = wrapWidth > 0;
    layout.Set(content, {.size = em, .fit = wraps ? TextFit::wrap : TextFit::overflow},
               {wraps ? wrapWidth * em : TextLayout::unbounded, TextLayout::unbounded});
    const float outlined = outlineColor.a > 0 ? 1 : 0;
    layout.Draw(list, -layout.bounds().center(), {color, outlineColor, 0.12f * outlined, 0.08f * outlined});
}
