/*
 * Builds a menu as a canvas with two layers, a backdrop and a front, and animates them together.
 * `Page` does the building: it makes the layers, hands them to `AddClips` in a `Stage`, and
 * returns a column that `SafeColumn` fits to the window. `Overlay` and `Popup` are pages with
 * other settings. Each animator state keeps its own copy of the `Stage` and poses the layers from
 * the time it is given.
 */
#include "ui/kit/MenuCanvas.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/Veil.h"

namespace MenuCanvas {
namespace {

constexpr float slideSeconds = 0.25f, dimSeconds = 0.15f, closeSeconds = 0.12f;
constexpr float closedScale = 0.85f;
constexpr float barTravel = 260;  ///< Takes a bar off the top or the bottom of the screen.

/// Keeps the reference width, and shrinks when the window is too short for the reference height.
class SafeColumn : public Element {
public:
    // Dividing the height by the scale makes the scaled column fill the window again. With a
    // reference of 1080 by 1920, a 1080 by 1600 window gives a scale of 0.83 and a height of 1920.
    // The lower limit keeps the division valid for an empty window.
    void Arrange() override {
        const Vector2 window = rect().parent()->size(), ratio = window / Canvas::referenceSize;
        const float scale = std::clamp(std::min(ratio.x, ratio.y), 0.01f, 1.0f);
        if (node().localScale().x != scale) node().SetLocalScale(scale);
        rect().SetSize({Canvas::referenceSize.x, window.y / scale});
    }
};

/// Poses a menu's two layers. `shown` runs from 0 to 1 in a show and back in a hide.
struct Stage {
    Ref<CanvasGroup> back, front;
    Entrance entrance;

    // Sets every animated value on each call, so a clip that interrupts another inherits no offset
    // or scale from it. The backdrop follows only sideways, and in a pop not at all.
    void Pose(float backAlpha, float frontAlpha, Vector2 offset = {}, float scale = 1) const {
        back->alpha = backAlpha;
        front->alpha = frontAlpha;
        back->rect().SetAnchoredPosition({entrance == Entrance::pop ? 0 : offset.x, 0});
        front->rect().SetAnchoredPosition(offset);
        front->node().SetLocalScale(scale);
    }

    // `fromTop` starts 260 above its place and `fromBottom` 260 below; the others only change
    // opacity.
    void Fade(float shown) const {
        const float away = entrance == Entrance::fromTop ? 1 : entrance == Entrance::fromBottom ? -1 : 0;
        Pose(shown, shown, {0, away * barTravel * (1 - shown)});
    }

    void Show(float seconds) const {
        if (entrance != Entrance::pop) return Fade(Ease::Out(seconds / slideSeconds));
        Pose(Clamp01(seconds / dimSeconds), Clamp01(seconds / closeSeconds), {}, PopScale(seconds));
    }

    void Hide(float seconds) const {
        if (entrance != Entrance::pop) return Fade(1 - Ease::Out(seconds / slideSeconds));
        const float shown = 1 - Clamp01(seconds / closeSeconds);
        Pose(shown, shown, {}, Lerp(closedScale, 1.0f, shown));
    }

    // Only a pop's backdrop fades here. All else is opaque while it moves and vanishes when
    // `shown` reaches 0. With `side` -1, a quarter shown and a width of 1080, the front stands at
    // -810.
    void Slide(float side, float shown) const {
        const float visible = shown > 0 ? 1 : 0;
        Pose(entrance == Entrance::pop ? shown : visible, visible, {side * (1 - shown) * front->rect().size().x, 0});
    }
};

void AddClips(Node& node, const Stage& stage) {
    auto& animator = node.Add<Animator>();
    animator.unscaledTime = true;
    const auto add = [&](std::string name, bool shows, std::function<void(float)> pose) {
        // Runs as the clip starts, so a closing menu refuses taps before it is out of sight. The
        // canvas is looked up here and must already be on the node.
        const auto enter = [stage, shows, canvas = Ref(node.Get<Canvas>())] {
            stage.back->takesTaps = stage.front->takesTaps = shows;
            if (shows && stage.entrance == Entrance::pop) canvas->BringToFront();
        };
        // One duration serves all clips, as 0.28 seconds outlasts both the slides and the closing
        // of a pop.
        animator.AddState({.name = std::move(name), .duration = popSeconds, .pose = std::move(pose), .onEnter = enter});
    };
    add("show", true, [stage](float t) { stage.Show(t); });
    add("hide", false, [stage](float t) { stage.Hide(t); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string suffix = side < 0 ? "_l" : "_r";
        add("show" + suffix, true, [=](float t) { stage.Slide(side, Ease::Out(t / slideSeconds)); });
        add("hide" + suffix, false, [=](float t) { stage.Slide(side, 1 - Ease::Out(t / slideSeconds)); });
    }
}

}  // namespace

Widget Page(Node& node, MenuLayer layer, Backdrop::Look backdrop, Entrance entrance) {
    Canvas::AddTo(node, int(layer));
    node.Add<CanvasGroup>();
    node.Add<Veil>();
    // `BackdropOf` finds the backdrop by this name.
    Widget back = Widget(node).Box("Backdrop"), front = Widget(node).Box("Front");
    Veil::AddBackdrop(back.Add<Backdrop>(backdrop));
    Veil::AddContent(front.node());
    if (backdrop == Backdrop::event || backdrop == Backdrop::celebration) back.Sparkles();
    AddClips(node, {back.Add<CanvasGroup>(), front.Add<CanvasGroup>(), entrance});

    Widget column = front.Box("Column").Size(Canvas::referenceSize.x, Canvas::referenceSize.y);
    // Arranged at once, so the column has its fitted size before the caller fills it.
    column.Add<SafeColumn>().Arrange();
    return column;
}

Widget Overlay(Node& node, MenuLayer layer, Entrance entrance) {
    return Page(node, layer, Backdrop::none, entrance);
}

Widget Popup(Node& node, PopupOptions options) {
    Widget popup = Page(node, options.layer, options.backdrop, Entrance::pop)
                       .Dialog(options.title, std::move(options.onClose), options.width);
    return options.height > 0 ? popup.Height(options.height) : popup;
}

// Looks upwards for a canvas, so a part under a nested canvas gets that one's node instead.
Widget BackdropOf(Widget part) {
    return Widget(part.node().GetInParent<Canvas>()->node())["Backdrop"];
}

}  // namespace MenuCanvas
