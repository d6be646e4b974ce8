// Sizes, positions and containers.

#include "engine/platform/Platform.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Veil.h"

#include <fmt/format.h>

namespace {

/// Keeps its rectangle as wide as the window, and perhaps as high.
class WindowFit : public Element {
public:
    explicit WindowFit(bool alsoHeight) : alsoHeight(alsoHeight) {}

    // Dividing pixels by the node's scale gives its own units: 1080 at scale 0.5 is 2160, plus 24
    // to spare. The floor of 0.01 avoids dividing by zero while it is scaled to nothing.
    void Arrange() override {
        const Vector2 window = Vector2{Platform::Instance->screenSize()} / std::max(node().scale().x, 0.01f);
        // Wide enough to keep a plate's outline out of sight.
        const Vector2 size = window + 4 * Theme::outline;
        rect().SetSize({size.x, alsoHeight ? size.y : rect().size().y});
    }

private:
    bool alsoHeight;
};

}  // namespace

Caption Raw(std::string text) {
    Caption caption(std::move(text));
    caption.isTerm = false;
    return caption;
}

void Widget::Lacks(std::string_view what) const {
    throw std::logic_error(fmt::format("{} has no {}", node().path(), what));
}

Widget Widget::operator[](std::string_view path) const {
    Node* found = node().Find(path);
    if (!found) Lacks(path);
    return Widget(*found);
}

void Widget::Anchor(int axis, float from, float to) const {
    Vector2 min = area->anchorMin(), max = area->anchorMax();
    min[axis] = from;
    max[axis] = to;
    area->SetAnchors(min, max);
}

// Looks at this node only, and does nothing without a layout or a label. A fit left on would
// overrule a size set by hand.
void Widget::SetFits(int axis, bool fits) const {
    if (auto* layout = node().Get<Layout>()) (axis == 0 ? layout->fitsWidth : layout->fitsHeight) = fits;
    if (auto* label = node().Get<Label>()) (axis == 0 ? label->fitsWidth : label->fitsHeight) = fits;
}

Widget Widget::Measure(int axis, float size) const {
    // The size delta is a plain size only while the anchors coincide, so a stretched axis is first
    // gathered at the middle.
    if (area->Stretches(axis)) Anchor(axis, 0.5f, 0.5f);
    SetFits(axis, false);
    Vector2 delta = area->sizeDelta();
    delta[axis] = size;
    area->SetSizeDelta(delta);
    return *this;
}

// Measure switches the fit off, so it has to be switched on afterwards. With nothing to fit, the
// size stays 0.
Widget Widget::Fit(int axis) const {
    Measure(axis, 0).SetFits(axis, true);
    return *this;
}

Widget Widget::Stretch(int axis, float low, float high) const {
    SetFits(axis, false);
    Anchor(axis, 0, 1);
    // Read after anchoring and written back whole, so the other axis keeps its insets.
    Insets insets = area->insets();
    (axis == 0 ? insets.left : insets.bottom) = low;
    (axis == 0 ? insets.right : insets.top) = high;
    area->SetInsets(insets);
    return *this;
}

Widget Widget::Dock(int axis, float edge, float offset) const {
    // Keeps the size it has now, because a single edge cannot give it one.
    if (area->Stretches(axis)) Measure(axis, area->size()[axis]);
    Anchor(axis, edge, edge);
    Vector2 held = area->growsFrom.value_or(area->pivot()), position = area->anchoredPosition();
    held[axis] = edge;
    // The offset counts from the docked edge, not from the pivot: `.Top(20)` on a widget 100 high
    // with a centred pivot gives -20 + (0.5 - 1) * 100 = -70.
    position[axis] = offset + (area->pivot()[axis] - edge) * area->size()[axis];
    area->growsFrom = held;
    area->SetAnchoredPosition(position);
    return Free();
}

// Undoes an earlier dock, since the anchors return to the middle and growsFrom is cleared. A
// stretched axis keeps its anchors.
Widget Widget::At(float x, float y) const {
    for (int axis : {0, 1}) {
        if (!area->Stretches(axis)) Anchor(axis, 0.5f, 0.5f);
    }
    area->growsFrom.reset();
    area->SetAnchoredPosition({x, y});
    return Free();
}

Widget Widget::Pin(Vector2 point, Vector2 offset) const {
    // Taken before the anchors move, because a stretched widget's size depends on them.
    const Vector2 size = area->size();
    area->growsFrom.reset();
    area->SetAnchors(point);
    area->SetSize(size);
    area->SetAnchoredPosition(offset);
    return Free();
}

Widget Widget::Fill(Insets margins) const {
    return Sides(margins.left, margins.right).Stretch(1, margins.bottom, margins.top);
}

Widget Widget::FullWidth() const {
    // Arranged at once, so calls chained after it already see the full width.
    Width(0).Add<WindowFit>(false).Arrange();
    return *this;
}

Widget Widget::Dim() const {
    Widget dim = Box("Dim").Size(0).Free();
    dim.Add<WindowFit>(true);
    // AddBackdrop looks for a Veil above the new node, so this widget must already be under one.
    Veil::AddBackdrop(dim.Add<Backdrop>(Backdrop::dim));
    return dim;
}

Widget Widget::Free() const {
    area->ignoresLayout = true;
    return *this;
}

Widget Widget::Turned(float degrees) const {
    node().SetLocalRotation(Euler({0, 0, degrees}));
    return *this;
}

Widget Widget::Scaled(float scale) const {
    node().SetLocalScale(scale);
    return *this;
}

Widget Widget::Arranged(Layout& layout, float gap, Insets padding) const {
    layout.spacing = Vector2{gap};
    layout.padding = padding;
    const bool sizedByGrid = node().parent() && node().parent()->Get<GridLayout>();
    // Takes the children's height only if it has none of its own: not after `Height(92)`, nor
    // after `Fill()`, which leaves the flow, nor in a grid, which sizes its cells.
    return area->Stretches(1) && !area->ignoresLayout && !sizedByGrid ? FitHeight() : *this;
}

Widget Widget::AsRow(float gap, Insets padding) const {
    return Arranged(Add<LineLayout>(LineLayout::row), gap, padding);
}

Widget Widget::AsColumn(float gap, Insets padding) const {
    return Arranged(Add<LineLayout>(LineLayout::column), gap, padding);
}

Widget Widget::AsGrid(Vector2 cell, int columns, float gap, Insets padding) const {
    auto& grid = Add<GridLayout>();
    grid.cellSize = cell;
    grid.columns = columns;
    grid.shrinks = true;
    return Arranged(grid, gap, padding);
}

Widget Widget::Padding(Insets padding) const {
    As<Layout>().padding = padding;
    return *this;
}

Widget Widget::AlignLeft() const {
    // Its own layout comes first, so on a row this moves the children, not their text. With no
    // layout here and no label on or below it, `As` throws.
    if (auto* layout = node().Get<Layout>())
        layout->alignment.x = 0;
    else
        As<Label>().style.align = TextAlign::left;
    return *this;
}

Widget Widget::AlignRight() const {
    if (auto* layout = node().Get<Layout>())
        layout->alignment.x = 1;
    else
        As<Label>().style.align = TextAlign::right;
    return *this;
}

Widget Widget::AlignTop() const {
    if (auto* layout = node().Get<Layout>())
        layout->alignment.y = 1;
    else
        As<Label>().style.verticalAlign = TextVAlign::top;
    return *this;
}

Widget Widget::Named(std::string name) const {
    node().SetName(std::move(name));
    return *this;
}

Widget Widget::Hidden() const {
    node().SetActive(false);
    return *this;
}

Widget Widget::Tint(Color color) const {
    As<Graphic>().color = color;
    return *this;
}

Widget Widget::Animated(Motion::Kind kind, float delay) const {
    Add<Motion>(kind, delay);
    return *this;
}

Widget Widget::Clipped(float radius) const {
    Add<Mask>().radius = radius;
    return *this;
}

Widget Widget::Box(std::string name) const {
    return Widget(node().AddChild(std::move(name)));
}

Widget Widget::Grid(Vector2 cell, int columns, float gap) const {
    return Box("Grid").AsGrid(cell, columns, gap);
}

Widget Widget::Panel(const Plate& plate, std::string name) const {
    Widget panel = Box(std::move(name));
    panel.Add<::Panel>(plate).takesTaps = plate.outline > 0;
    return panel;
}

Widget Widget::Dialog(const Caption& title, Action onClose, float width) const {
    constexpr float side = Theme::popupPadding, ribbonRoom = 128, ribbonSides = 330;
    const bool titled = !title.text.empty();
    Widget popup = Panel(Plate::popup, "Popup").Width(width);
    // Without a title the top needs 52 rather than 128. The bottom adds the lip's 18 to make 70.
    popup.AsColumn(Theme::gap, {side, titled ? ribbonRoom : side, side, side + Theme::deepLip}).FitHeight();
    // Pin takes the ribbon out of the column and sets its pivot 4 above the popup's top edge. By
    // default it is 940 - 330 = 610 wide.
    if (titled) popup.Ribbon(title, width - ribbonSides).Pin({0.5f, 1}, {0, 4});
    if (onClose) popup.CloseButton(std::move(onClose));
    return popup;
}

Widget Widget::Scroller(std::string name, bool sideways) const {
    constexpr float overhang = 24;  ///< Badges and shadows may jut out this far beside the items.
    // `content()` finds this child by its name, so the two must match.
    Widget list = Box(std::move(name)), content = list.Box("Content");
    // Negative insets widen the mask across the scrolling only; along it, items are cut at the
    // list's edge.
    list.Add<Mask>().insets = sideways ? Insets{0, -overhang} : Insets{-overhang, 0};
    auto& view = list.Add<ScrollView>();
    view.content = content;
    view.horizontal = sideways;
    view.vertical = !sideways;
    // Set before docking, which reckons the position from the pivot: with the pivot on the docked
    // edge it is 0 at any length.
    content.rect().SetPivot(sideways ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
    sideways ? content.Left() : content.Top();
    return list;
}

Widget Widget::List(std::string name, float gap, Insets padding) const {
    Widget list = Scroller(std::move(name), false);
    // Docking in Scroller took the content out of the flow, so AsColumn does not fit its height by
    // itself.
    list.content().AsColumn(gap, padding).FitHeight();
    return list;
}

Widget Widget::SideList(std::string name, float gap, Insets padding) const {
    Widget list = Scroller(std::move(name), true);
    // Arranged never fits a width, so without this the row would keep the one it had when docked.
    list.content().AsRow(gap, padding).FitWidth();
    return list;
}

Widget Widget::GridList(std::string name, Vector2 cell, int columns, float gap) const {
    Widget list = Scroller(std::move(name), false);
    list.content().AsGrid(cell, columns, gap, {0, gap}).FitHeight().AlignLeft();
    return list;
}
