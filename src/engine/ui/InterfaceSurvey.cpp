/*
 * Reports what is on show: the buttons and labels, where a tap would reach a control, and which
 * control a path pattern means. Most of it filters the list from `Shown`, which walks the canvases
 * back to front and parents before children. Reachability is judged by the interface's own hit
 * test, so a covered control has no tap point.
 */
#include "engine/ui/InterfaceSurvey.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace InterfaceSurvey {
namespace {

template <class T>
void Collect(RectTransform& rect, std::vector<T*>& found) {
    const auto* group = rect.node().Get<CanvasGroup>();
    // A group faded to nothing hides all below it here, as in painting, although taps could still
    // land there.
    if (rect.hidden() || (group && group->enabled() && group->alpha <= 0)) return;
    if (auto* wanted = rect.node().Get<T>(); wanted && wanted->enabled()) found.push_back(wanted);
    for (Node* child : rect.node().children()) {
        if (child->active()) Collect(RectTransform::Of(*child), found);
    }
}

template <class T>
std::vector<T*> Shown() {
    std::vector<T*> found;
    for (Canvas* canvas : Interface::Instance->shownCanvases()) Collect(canvas->rect(), found);
    return found;
}

/// Cuts the last name off a path and returns it.
std::string_view PopName(std::string_view& path) {
    const size_t slash = path.rfind('/');
    // Without a slash, `npos` + 1 wraps to 0, so the whole path is the name and nothing remains.
    // `a/b` gives `b` and leaves `a`.
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == path.npos ? 0 : slash);
    return name;
}

}  // namespace

std::optional<Vector2> TapPoint(Control& control) {
    const Rect window{{}, Platform::Instance->screenSize()}, area = control.rect().worldRect();
    // The centre is tried first, then points 8% in from the edges, so a partly covered control can
    // still be reached. On a control of 100 by 50 the first three are (50, 25), (8, 25) and (92,
    // 25).
    for (const float y : {0.5f, 0.08f, 0.92f}) {
        for (const float x : {0.5f, 0.08f, 0.92f}) {
            const Vector2 point = area.min + area.size() * Vector2{x, y};
            if (window.Contains(point) && Interface::Instance->ControlAt(point) == &control) return point;
        }
    }
    return std::nullopt;
}

std::vector<ShownButton> Buttons() {
    std::vector<ShownButton> buttons;
    for (Button* button : Shown<Button>()) buttons.push_back({button, button->node().path(), TapPoint(*button)});
    return buttons;
}

std::vector<Label*> Labels() {
    return Shown<Label>();
}

std::vector<Label*> OverflowingLabels() {
    std::vector<Label*> labels = Labels();
    std::erase_if(labels, [](Label* label) { return !label->layout().overflows(); });
    return labels;
}

std::vector<Label*> LabelsLackingGlyphs() {
    std::vector<Label*> labels = Labels();
    std::erase_if(labels, [](Label* label) { return label->layout().missingGlyphs().empty(); });
    return labels;
}

// The last names must be equal; the pattern's other names must appear above in the same order,
// with gaps allowed. `Menu/Play` matches `Root/Menu/Row/Play`: after `Play`, the loop skips `Row`
// and finds `Menu`.
bool PathMatches(std::string_view path, std::string_view pattern) {
    if (PopName(path) != PopName(pattern)) return false;
    while (!pattern.empty()) {
        const std::string_view wanted = PopName(pattern);
        do {
            if (path.empty()) return false;
        } while (PopName(path) != wanted);
    }
    return true;
}

Control* FindControl(std::string_view pattern) {
    Control *reachable = nullptr, *any = nullptr;
    for (Control* control : Shown<Control>()) {
        if (!PathMatches(control->node().path(), pattern)) continue;
        // Later controls are painted over earlier ones, so the last match wins. One that can be
        // tapped is preferred to any that cannot, and null means that nothing matched.
        any = control;
        if (TapPoint(*control)) reachable = control;
    }
    return reachable ? reachable : any;
}

void ScrollTo(Control& control) {
    for (Node* node = control.node().parent(); node; node = node->parent()) {
        // The climb does not stop at the first view, so nested ones are all scrolled, the
        // innermost first.
        if (auto* view = node->Get<ScrollView>(); view && view->enabled()) view->CenterOn(control.rect());
    }
}

}  // namespace InterfaceSurvey
