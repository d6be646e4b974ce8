#pragma once

#include "engine/ui/Graphic.h"
#include "ui/kit/Motion.h"
#include "ui/kit/Plate.h"

/// What a label says: a locale term, or with `Raw` a text as it stands.
struct Caption {
    Caption() = default;
    Caption(const char* term) : text(term) {}
    Caption(std::string term) : text(std::move(term)) {}

    std::string text;
    bool isTerm = true;
};

Caption Raw(std::string text);

/// A handle for building interface out of the kit. A noun adds a child and returns the child; everything else changes
/// this widget and returns it. It is not for keeping: store a `Ref` to the component, to which it converts.
///
/// In a row or a column, children flow in order. One without a width or height of its own fills the line across, and
/// shares the spare room along it. A call that positions a widget takes it out of that flow.
class Widget {
public:
    using Action = std::function<void()>;

    explicit Widget(Node& node) : area(&RectTransform::Of(node)) {}

    Node& node() const { return area->node(); }
    RectTransform& rect() const { return *area; }
    Widget parent() const { return Widget(*node().parent()); }
    /// The descendant at "child/grandchild". Throws `std::logic_error` if there is none, as `As` does.
    Widget operator[](std::string_view path) const;

    /// The first `T` on it or below it, so a button gives its `Label` too. `Node` gives the node.
    template <class T>
    T& As() const {
        if constexpr (std::is_same_v<T, Node>) {
            return node();
        } else {
            T* found = node().GetInChildren<T>(Inactive::include);
            if (!found) Lacks(typeid(T).name());
            return *found;
        }
    }
    template <class T>
    operator Ref<T>() const {
        return As<T>();
    }
    /// Points each field at the `As` of its type.
    template <class... T>
    Widget Bind(Ref<T>&... fields) const {
        ((fields = As<T>()), ...);
        return *this;
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return node().Add<T>(std::forward<Args>(args)...);
    }

    // Size.

    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget Width(float width) const { return Measure(0, width); }
    Widget Height(float height) const { return Measure(1, height); }
    /// A label, a row, a column or a grid takes the size of what is in it.
    Widget FitWidth() const { return Fit(0); }
    Widget FitHeight() const { return Fit(1); }
    /// Gives up its own size along that axis, and stays in the flow.
    Widget Wide() const { return Stretch(0, 0, 0); }
    Widget Tall() const { return Stretch(1, 0, 0); }

    // Position. Each of the four edges sets one axis and leaves the other: `.Top(20).Right(36)`.

    /// Its pivot, the middle unless stated, from the parent's middle; y is up.
    Widget At(float x, float y) const;
    Widget Top(float margin = 0) const { return Dock(1, 1, -margin); }
    Widget Bottom(float margin = 0) const { return Dock(1, 0, margin); }
    Widget Left(float margin = 0) const { return Dock(0, 0, margin); }
    Widget Right(float margin = 0) const { return Dock(0, 1, -margin); }
    /// Moves it sideways from the parent's middle, and leaves its height alone.
    Widget X(float x) const { return Dock(0, 0.5f, x); }
    /// Its pivot at `offset` from a point of the parent, where (1, 1) is the top right corner.
    Widget Pin(Vector2 point, Vector2 offset = {}) const;
    Widget Fill(Insets margins = {}) const;
    /// Stretches between the parent's sides.
    Widget Sides(float left, float right) const { return Free().Stretch(0, left, right); }
    Widget Sides(float margin) const { return Sides(margin, margin); }
    /// As wide as the window, however narrow the column. For a centred widget.
    Widget FullWidth() const;
    Widget Free() const;
    Widget Turned(float degrees) const;
    Widget Scaled(float scale) const;

    // Arranging its own children. A widget without a height takes theirs.

    Widget AsRow(float gap = Theme::gap, Insets padding = {}) const;
    Widget AsColumn(float gap = Theme::gap, Insets padding = {}) const;
    /// 0 columns: as many as fit. Cells shrink rather than spill.
    Widget AsGrid(Vector2 cell, int columns = 0, float gap = Theme::gap, Insets padding = {}) const;
    Widget Padding(Insets padding) const;
    /// Of a layout's children, or else of the text.
    Widget AlignLeft() const;
    Widget AlignRight() const;
    Widget AlignTop() const;

    // Looks and behaviour. Those about text reach the first label on or below it.

    Widget Named(std::string name) const;
    Widget Hidden() const;
    Widget Tint(Color color) const;
    Widget Styled(const Style& style) const;
    Widget Says(const Caption& caption) const;
    /// An icon before the text, whatever the text becomes.
    Widget WithIcon(std::string_view icon) const;
    /// What `<sprite=0>`, `<sprite=1>`... stand for; by default gem, coin, video and ticket.
    Widget Sprites(std::initializer_list<std::string_view> icons) const;
    /// Shows tags as they are written: for names that players typed.
    Widget Literal() const;
    Widget Animated(Motion::Kind kind, float delay = 0) const;
    /// Makes anything a button, which squashes when pressed; on a button it sets the action.
    Widget OnTap(Action action) const;
    /// Cuts its children off at its edges.
    Widget Clipped(float radius = 0) const;

    // Containers.

    /// Empty, and as large as its parent. In a row or a column it takes up the spare room.
    Widget Box(std::string name = "Box") const;
    /// Empty room in a row or a column.
    Widget Gap(float size) const { return Box("Gap").Size(size); }
    Widget Row(float gap = Theme::gap) const { return Box("Row").AsRow(gap); }
    Widget Column(float gap = Theme::gap) const { return Box("Column").AsColumn(gap); }
    Widget Grid(Vector2 cell, int columns = 0, float gap = Theme::gap) const;
    /// A `Panel`. One with an outline stops taps.
    Widget Panel(const Plate& plate, std::string name = "Panel") const;
    /// A popup's frame with its "Ribbon" and "Close", and a column inside.
    Widget Dialog(const Caption& title, Action onClose = {}, float width = Theme::popupWidth) const;
    /// A `ScrollView` with a `Mask`. Its child "Content" is a column; fill it through `content()`.
    Widget List(std::string name = "List", float gap = Theme::gap, Insets padding = {0, 12}) const;
    Widget SideList(std::string name = "List", float gap = Theme::gap, Insets padding = {12, 0}) const;
    /// A list whose content is a grid.
    Widget GridList(std::string name, Vector2 cell, int columns = 0, float gap = Theme::gap) const;
    Widget content() const { return (*this)["Content"]; }

    // Words and pictures.

    /// A `Label` one line high, whose text shrinks to fit. Given a `Height` it can also wrap.
    Widget Text(const Caption& caption = {}, const Style& style = Style::label) const;
    /// A `Label` that wraps and is as high as its lines.
    Widget Paragraph(const Caption& caption = {}, const Style& style = Style::body) const;
    /// An `Image`; the name may be empty.
    Widget Icon(std::string_view icon, float size = 96) const;
    /// An `Image` and a `Label` beside it, as wide as the two.
    Widget Amount(std::string_view icon, const Caption& caption = {}, const Style& style = Style::label) const;
    /// A `CardFace`.
    Widget Card(std::string_view icon = {}, Color tone = Theme::common, std::string_view amount = {}) const;
    /// A `ProgressBar` with a `Label` on it.
    Widget Bar(Role role = Role::confirm, float height = Theme::barHeight) const;
    Widget Ribbon(const Caption& title, float width = 640, Role role = Role::danger) const;
    /// Heads a section of a page; its title is at the left.
    Widget Banner(const Caption& title, Role role = Role::info) const;
    /// A dark pill with a clock and a `Label`, as wide as its text.
    Widget Timer(const Caption& caption = {}) const;
    /// A white pill with a `Label`, as wide as its text.
    Widget Chip(const Caption& caption = {}) const;
    /// "NEW", "-30%": a small coloured plate with a `Label`, as wide as its text.
    Widget Tag(const Caption& caption, Role role = Role::danger) const;
    /// A beating red dot with a `Label`, on the top right corner.
    Widget Badge(std::string_view text = "!") const;
    /// A currency's pill: `Image`, a `Label` that bumps when it changes, and with an action the button "Plus".
    Widget Counter(std::string name, std::string_view icon, Action onPlus = {}) const;
    /// The blue star with a number's `Label` on it.
    Widget LevelStar(float size = 104) const;
    /// A speech bubble whose children stand in a column; with a caption, the first is its `Label`. Its pivot is its
    /// point, which lies at `pointAt` of its width.
    Widget Tooltip(const Caption& caption = {}, float pointAt = 0.5f, bool pointsUp = false) const;
    /// The tapping tutorial glove. Its pivot is where it taps; it reaches in from the right, or from the left.
    Widget Hand(bool fromLeft = false) const;

    // Controls. `name` is what tools tap them by.

    /// A `PushButton` with a `Label` that suits its height.
    Widget Button(std::string name, Role role, const Caption& caption, Action action = {}) const;
    /// A square `PushButton` with an `Image`.
    Widget IconButton(std::string name, Role role, std::string_view icon, Action action = {}) const;
    Widget RoundButton(std::string name, Role role, std::string_view icon, Action action = {}) const;
    /// "Close", on the top right corner.
    Widget CloseButton(Action action) const;
    /// The round cream `PushButton` of the home screen, with an `Image` and a `Label` under it.
    Widget FeatureButton(std::string name, std::string_view icon, const Caption& caption, Action action = {}) const;
    /// An invisible `Button`, as large as its parent.
    Widget TapArea(std::string name, Action action = {}) const;
    /// A `TabBar`. Its buttons are "Tab0", "Tab1"...; a tap selects one and then reports it.
    Widget Tabs(const std::vector<Caption>& captions, std::function<void(int)> onSelect = {}) const;
    Widget Slider(std::string name, std::function<void(float)> onChanged = {}) const;
    /// Both are a `Toggle`.
    Widget Switch(std::string name, std::function<void(bool)> onChanged = {}) const;
    Widget Checkbox(std::string name, std::function<void(bool)> onChanged = {}) const;
    /// Its open list has the buttons "Option0", "Option1"...
    Widget Dropdown(std::string name, std::vector<std::string> options, std::function<void(int)> onChanged = {}) const;
    /// With a `limit`, it takes no more characters than that and counts them while it is edited.
    Widget TextField(std::string name, const Caption& placeholder = {}, int limit = 0) const;

    // Decoration.

    Widget Draw(Drawing::Painter painter, std::string name = "Drawing") const;
    /// Turning rays with a glow, to put behind a prize.
    Widget Rays(float size, Color color = Theme::highlight) const;
    Widget Glow(float size, Color color = Theme::white) const;
    /// `UiParticles` that twinkle all over the parent.
    Widget Sparkles() const;
    /// `UiParticles` that fly out from the middle, at each `Play` only.
    Widget Burst() const;
    /// `UiParticles` that rain from the parent's top, starting with a burst.
    Widget Confetti() const;
    /// A ring that swells around the parent, to draw the eye.
    Widget FocusRing(float radius = Theme::buttonRadius) const;
    /// Darkens the whole window and stops taps.
    Widget Dim() const;
    Widget Divider(Color color = Theme::well) const;
    Widget Awning() const;
    Widget Spinner(float size = 140) const;

private:
    [[noreturn]] void Lacks(std::string_view what) const;
    void Anchor(int axis, float from, float to) const;
    void SetFits(int axis, bool fits) const;
    Widget Measure(int axis, float size) const;
    Widget Fit(int axis) const;
    Widget Stretch(int axis, float low, float high) const;
    Widget Dock(int axis, float edge, float offset) const;
    Widget Arranged(class Layout& layout, float gap, Insets padding) const;
    Widget Scroller(std::string name, bool sideways) const;
    Widget Pill(const Plate& plate, std::string name, const Caption& caption, const Style& style) const;

    RectTransform* area;
};
