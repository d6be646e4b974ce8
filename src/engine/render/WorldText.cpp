#include "engine/render/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Node.h"

namespace {

constexpr float em = 64;  ///< The layout's units to the em.

}  // namespace

void WorldText::Prepare(const std::string& text) {
    content.reserve(text.size());
    Typeset(prepared[text], text);
}

void WorldText::Typeset(TextLayout& layout, const std::string& text) const {
    const bool wraps = wrapWidth > 0;
    layout.Set(text, {.size = em, .fit = wraps ? TextFit::wrap : TextFit::overflow},
               {wraps ? wrapWidth * em : TextLayout::unbounded, TextLayout::unbounded});
}

void WorldText::Submit(SceneView& view) {
    if (!content.empty() && color.a > 0) view.AddText(*this);
}

void WorldText::Print(DrawList& list, const Camera& camera) {
    const Vector3 origin = camera.WorldToScreenPoint(node().position());
    if (origin.z < camera.nearClip) return;
    const float viewHeight = 2 * origin.z * std::tan(glm::radians(camera.fieldOfView) / 2);
    const float worldEm = screenHeight > 0 ? fontSize * viewHeight / screenHeight : fontSize;
    auto onScreen = [&](Vector3 axis) {
        return Vector2{camera.WorldToScreenPoint(node().ToWorld(axis * worldEm)) - origin} / em;
    };
    list.state.transform = {onScreen(Axis::right), onScreen(Axis::up), origin};
    if (list.state.transform.scale().y * em < 1) return;

    const auto found = prepared.find(content);
    TextLayout& layout = found == prepared.end() ? ownLayout : found->second;
    Typeset(layout, content);
    const float outlined = outlineColor.a > 0 ? 1 : 0;
    // A half-faded face lets its outline show through and turns muddy, so most of a fade is kept for its end.
    const Color face = color.WithAlpha(1 - std::pow(1 - Clamp01(color.a), 3.0f));
    layout.Draw(list, -layout.bounds().center(), {face, outlineColor, 0.12f * outlined, 0.08f * outlined});
}
