#include "framework/control/ControlManagerGame.h"

#include "ui/kit/Kit.h"

namespace Quillmere::ControlSystem {

namespace {

/// A faint ring over the level that shows how far a slide reaches, with a dot where the finger is.
void DrawPad(DrawList& list, const Rect& area) {
    constexpr float rim = 10, dot = 28;
    const float radius = area.size().x / 2 - rim;
    list.Circle(area.center(), radius, Theme::white.WithAlpha(0.12f), {rim, Theme::white.WithAlpha(0.55f)});
    list.Circle(area.center(), dot, Theme::white.WithAlpha(0.8f), {6, Theme::ink.WithAlpha(0.5f)});
}

}  // namespace

Ref<Node> ControlManagerGame::BuildPad(Node& node, std::array<Ref<RectTransform>, 2>& rects) {
    Node& pad = node.AddChild("Pad");
    Widget column = MenuCanvas::Overlay(pad, MenuLayer::hud);
    rects[0] = column.rect();
    rects[1] = column.Draw(DrawPad, "Ring").Size(PadSize(1)).At(0, 0).rect();
    return pad;
}

}  // namespace Quillmere::ControlSystem
