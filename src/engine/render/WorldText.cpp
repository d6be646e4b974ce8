/*
 * Lays text out at a fixed em and fits it to the screen with a flat transform, so font size and
 * distance change the transform and not the line breaks. Place has to succeed before Print, which
 * uses the transform and the layout that it leaves behind and adds `shift` to them.
 */
#include "engine/render/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float em = 64;  ///< The layout's units to the em.

}  // namespace

void WorldText::Prepare(const std::string& text) {
    // Makes room for assigning this text to `content` later. A map keeps its entries at fixed
    // addresses, so `placedLayout` stays valid when more are prepared.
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

bool WorldText::Place(const Camera& camera) {
    const Vector3 origin = camera.WorldToScreenPoint(node().position());
    if (origin.z < camera.nearClip) return false;
    const float viewHeight = 2 * origin.z * std::tan(glm::radians(camera.fieldOfView) / 2);
    const Vector2 pixels = camera.pixelRect().size();
    float worldEm = fontSize;
    if (canvasUnits) {
        worldEm = fontSize * Canvas::ScaleFor(pixels) * viewHeight / pixels.y;
    } else if (screenHeight > 0) {
        // With a 60 degree view at distance 10, the view is 11.55 units high, so size 54 of 1080
        // gives 0.58 units, a twentieth of the view at any distance.
        worldEm = fontSize * viewHeight / screenHeight;
    }
    auto onScreen = [&](Vector3 axis) {
        return Vector2{camera.WorldToScreenPoint(node().ToWorld(axis * worldEm)) - origin} / em;
    };
    placed = {onScreen(Axis::right), onScreen(Axis::up), Vector2{origin}};
    if (placed.scale().y * em < 1) return false;

    const auto found = prepared.find(content);
    placedLayout = found == prepared.end() ? &ownLayout : &found->second;
    Typeset(*placedLayout, content);
    const Rect bounds = placedLayout->bounds();
    // These have to match the shares of an em that Print passes on. The shadow widens only the
    // lower side.
    constexpr float outline = 0.12f * em, shadow = 0.08f * em;
    const Vector2 half = bounds.size() * 0.5f;
    placedRect = placed.BoundsOf({-half - Vector2{outline, outline + shadow}, half + outline});
    return true;
}

void WorldText::Print(DrawList& list) {
    list.state.transform = placed;
    list.state.transform.origin += shift;
    // Print has to run once for each Place, or the rectangle would be shifted again.
    placedRect = {placedRect.min + shift, placedRect.max + shift};
    const float outlined = outlineColor.a > 0 ? 1 : 0;
    // A half-faded face lets its outline show through and turns muddy, so most of a fade is kept for its end.
    const Color face = color.WithAlpha(1 - std::pow(1 - Clamp01(color.a), 3.0f));
    placedLayout->Draw(list, -placedLayout->bounds().center(),
                       {face, outlineColor, 0.12f * outlined, 0.08f * outlined});
}
