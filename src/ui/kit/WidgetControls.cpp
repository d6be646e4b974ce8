// Buttons and the other things that the player works.

#include "engine/core/Time.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ornaments.h"

#include <fmt/format.h>

namespace {

// Sliders and switches are built twice this radius high, 72, so a knob fills their height. The
// slider's end margin is the same radius, which keeps the whole knob inside its box at both ends.
constexpr float knobRadius = 36, fieldHeight = 96;
constexpr Plate field{.face = Theme::white, .radius = Theme::smallButtonRadius, .outline = Theme::outline};

/// Keeps a button's label or icon on its face, and of a size that suits the button's height.
class FaceContent : public Element {
public:
    // Measures the parent, which is the button, and not its own rect: the insets set here change
    // its own size.
    void Arrange() override {
        // The lip is that of a primary plate of this height whatever role the button has, so
        // content sits equally high on buttons of every role.
        const float height = rect().parent()->size().y, lip = Plate::Of(Role::primary, height).lipHeight;
        auto* label = node().Get<Label>();
        // An icon keeps 16% of the height clear on all four sides. A label keeps room at its sides
        // only, 18% of the height up to 24: a button 100 high gives 18, one 150 high gives 24 and
        // not 27.
        const float inset = label ? 0 : height * 0.16f, side = label ? std::min(height * 0.18f, 24.0f) : inset;
        const float lift = label ? lip : lip * 0.7f;
        // Only content that fills the button is moved; anything pinned or sized otherwise keeps
        // its place. The lift is taken from the top inset and added to the bottom one in halves,
        // so a lip of 12 raises a label by 6 without changing its height.
        if (rect().Stretches(0) && rect().Stretches(1))
            rect().SetInsets({side, inset - lift / 2, side, inset + lift / 2});

        // A size that the screen chose stays.
        if (!label || label->style.size != chosenSize) return;
        // The tallest class is tested first. Below it, 120 gets the button size, 119 the label
        // size and 75 the small one. The choice is remembered, so that the next pass can tell its
        // own size from one set elsewhere.
        chosenSize = label->style.size = height > Theme::mainButtonHeight - 1 ? Style::title.size
                                         : height >= 120                      ? Style::button.size
                                         : height >= 76                       ? Style::label.size
                                                                              : Style::small.size;
    }

private:
    // Starts as the size that Widget::Button gives its label, so the first pass counts that size
    // as its own and may replace it.
    float chosenSize = Style::button.size;
};

class KnobSlider : public Slider {
public:
    void Paint(DrawList& list) override {
        const Rect area = rect().rect();
        // The knob's centre stays a margin away from either end. In a box 400 wide with a margin
        // of 36, the values 0, 0.5 and 1 put it at 36, 200 and 364.
        const float x = Lerp(area.min.x + endMargin, area.max.x - endMargin, value());
        // Keeps the bar 40 high at any box height; a box of 72 is inset by 16 above and below.
        const Rect track = Insets{4, (area.size().y - 40) / 2}.Inside(area);
        // The track is longer than the knob's travel, so the filled share is measured again from
        // the knob's position. At value 0 in a box 400 wide it is 32 / 392, about 0.08; passing
        // the value itself would part the bar's end from the knob.
        ProgressBar::DrawBar(list, track, Theme::TonesOf(Role::info).face(), InverseLerp(track.min.x, track.max.x, x));
        Ornaments::Knob(list, {x, area.center().y}, knobRadius, interactable() ? Role::primary : Role::disabled);
    }
};

// The value and the fill colour change at once; only the knob takes time to follow.
class SwitchToggle : public Toggle {
public:
    void Paint(DrawList& list) override {
        constexpr float travelsPerSecond = 8;
        const float target = isOn ? 1 : 0;
        // The first paint starts at the target, so a switch that appears already on does not
        // slide. After that a full travel takes an eighth of a second, about eight frames at 60 a
        // second, in unscaled time.
        knob = MoveTowards(knob.value_or(target), target, travelsPerSecond * Time::unscaledDeltaTime());

        const Rect area = rect().rect();
        const Fill fill = isOn ? Theme::TonesOf(Role::confirm).face() : Theme::TonesOf(Role::disabled).bottom;
        list.Box(area, {.fill = fill, .radii = Radii::full, .outline = {Theme::outline, Theme::ink}});
        // With the box of 148 by 72 the radius is 36, and the knob's centre runs from 36 to 112.
        const float radius = area.size().y / 2;
        Ornaments::Knob(list, {Lerp(area.min.x + radius, area.max.x - radius, *knob), area.center().y}, radius,
                        Role::light);
    }

private:
    std::optional<float> knob;  ///< 0 at the left, 1 at the right.
};

class CheckToggle : public Toggle {
public:
    void Paint(DrawList& list) override {
        field.Rounded(20).Draw(list, rect().rect());
        // The negative insets push the tick 4 beyond the top and right edges. In a box of 76 it is
        // 74 square and sits 5 right of and above the centre.
        if (isOn) list.Image(tick, Insets{6, -4, -4, 6}.Inside(rect().rect()));
    }

private:
    // Looked up once, when the toggle is made, and not at each paint.
    Sprite tick = Sprite::Named("tick");
};

// `Kind` needs `minTapSize` and `onChanged`. The box comes back so that the caller can go on
// placing it.
template <class Kind>
Widget MakeToggle(Widget box, std::function<void(bool)> onChanged) {
    auto& toggle = box.Add<Kind>();
    toggle.minTapSize = Theme::minTap;
    toggle.onChanged = std::move(onChanged);
    return box;
}

// Reads the options and the current value when it runs, so rows already built do not follow later
// changes to either.
void FillOptions(Dropdown& dropdown, Widget list) {
    constexpr float optionHeight = 88;
    list.Add<Panel>(Plate::tile).takesTaps = true;
    // The extra bottom padding keeps the last row off the plate's lip. Three options make a list
    // of 3 * 88 + 28 plus the lip.
    list.AsColumn(0, {14, 14, 14, 14 + Theme::lip}).FitHeight().Animated(Motion::pop);
    for (int i = 0; i < int(dropdown.options().size()); ++i) {
        Widget option = list.Box(fmt::format("Option{}", i)).Height(optionHeight);
        if (i == dropdown.value()) option.Add<Panel>(Plate::well);
        // The index is captured by value, since the loop's counter is gone by the time a row is
        // tapped.
        option.OnTap(dropdown.Guard([&dropdown, i] { dropdown.Choose(i); }));
        option.Text(Raw(dropdown.options()[i]), Style::item).Fill({20, 0}).AlignLeft();
    }
}

}  // namespace

// Can be called again on the same widget: a button that is already there keeps its looks and only
// its action is replaced, so the last action wins.
Widget Widget::OnTap(Action action) const {
    // The leading `::` is needed, because inside Widget the plain name means the member function.
    if (auto* button = node().Get<::Button>()) {
        button->onClick = std::move(action);
    } else if (node().Get<Backdrop>()) {
        Add<::Button>(std::move(action));
    } else {
        Add<PushButton>(Role::none, std::move(action));
    }
    return *this;
}

Widget Widget::Button(std::string name, Role role, const Caption& caption, Action action) const {
    Widget button = Box(std::move(name)).Size(Theme::buttonWidth, Theme::buttonHeight);
    button.Add<PushButton>(role, std::move(action));
    // Fill comes with FaceContent, which places only content that stretches both ways. The label's
    // size then follows whatever height the caller gives the button later.
    button.Text(caption, Style::button).Fill().Add<FaceContent>();
    return button;
}

Widget Widget::IconButton(std::string name, Role role, std::string_view icon, Action action) const {
    Widget button = Box(std::move(name)).Size(Theme::minTap);
    button.Add<PushButton>(role, std::move(action));
    button.Icon(icon).Fill().Add<FaceContent>();
    return button;
}

Widget Widget::RoundButton(std::string name, Role role, std::string_view icon, Action action) const {
    // The second Size replaces the one that IconButton set, and the icon's insets follow the new
    // height.
    Widget button = IconButton(std::move(name), role, icon, std::move(action)).Size(Theme::closeButton);
    button.As<PushButton>().round = true;
    return button;
}

Widget Widget::CloseButton(Action action) const {
    return RoundButton("Close", Role::danger, "close", std::move(action)).Pin({1, 1}, {-24, -40});
}

Widget Widget::FeatureButton(std::string name, std::string_view icon, const Caption& caption, Action action) const {
    Widget button = Box(std::move(name)).Size(Theme::featureButton);
    button.Add<PushButton>(Role::light, std::move(action)).round = true;
    // The deeper bottom inset lifts the icon by 6, half of 20 - 8. FaceContent is left out, so
    // these insets stay as written.
    button.Icon(icon).Fill({14, 8, 14, 20});
    button.Text(caption, Style::small.Sized(30)).Size(190, 72).Pin({0.5f, 0}, {0, -18}).AlignTop();
    return button;
}

Widget Widget::TapArea(std::string name, Action action) const {
    Widget tapArea = Box(std::move(name)).Free();
    tapArea.Add<::Button>(std::move(action));
    return tapArea;
}

Widget Widget::Tabs(const std::vector<Caption>& captions, std::function<void(int)> onSelect) const {
    Widget well = Panel(Plate::well, "Tabs").Height(104).AsRow(0);
    auto& bar = well.Add<TabBar>();
    for (int i = 0; i < int(captions.size()); ++i) {
        // `bar` sits on the node that holds the tabs, which is what the reference relies on. The
        // bar is switched first, so `onSelect` runs with the new tab already selected.
        const auto select = [&bar, onSelect, i] {
            bar.Select(i);
            if (onSelect) onSelect(i);
        };
        // Tabs are pushed in the order of their captions, so a tab's place in `bar.tabs` is the
        // index that its action selects.
        bar.tabs.push_back(well.Button(fmt::format("Tab{}", i), Role::none, captions[i], select).Wide().Tall());
    }
    // Goes to the bar directly and does not call `onSelect`, so the caller has to show the first
    // page itself.
    bar.Select(0);
    return well;
}

Widget Widget::Slider(std::string name, std::function<void(float)> onChanged) const {
    Widget box = Box(std::move(name)).Height(2 * knobRadius);
    auto& slider = box.Add<KnobSlider>();
    slider.minTapSize = Theme::minTap;
    slider.endMargin = knobRadius;
    slider.onChanged = std::move(onChanged);
    return box;
}

Widget Widget::Switch(std::string name, std::function<void(bool)> onChanged) const {
    return MakeToggle<SwitchToggle>(Box(std::move(name)).Size(148, 2 * knobRadius), std::move(onChanged));
}

Widget Widget::Checkbox(std::string name, std::function<void(bool)> onChanged) const {
    return MakeToggle<CheckToggle>(Box(std::move(name)).Size(76), std::move(onChanged));
}

Widget Widget::Dropdown(std::string name, std::vector<std::string> options, std::function<void(int)> onChanged) const {
    Widget box = Panel(field, std::move(name)).Height(fieldHeight);
    auto& dropdown = box.Add<::Dropdown>();
    dropdown.minTapSize = Theme::minTap;
    // The right inset of 84 clears the arrow, which takes up 24 + 48 = 72 from that edge.
    dropdown.caption = box.Text({}, Style::item).Fill({28, 6, 84, 6}).AlignLeft();
    dropdown.fillList = [&dropdown](RectTransform& list) { FillOptions(dropdown, Widget(list.node())); };
    dropdown.onChanged = std::move(onChanged);
    // Comes once the caption, the list filler and the callback are in place, so whatever it uses
    // is there.
    dropdown.SetOptions(std::move(options));
    const auto chevron = [](DrawList& list, const Rect&) {
        list.Polyline(std::array<Vector2, 3>{{{-15, 8}, {0, -8}, {15, 8}}}, 10, Theme::ink);
    };
    box.Draw(chevron, "Arrow").Size(48).Right(24);
    return box;
}

Widget Widget::TextField(std::string name, const Caption& placeholder, int limit) const {
    Widget box = Panel(field, std::move(name)).Height(fieldHeight);
    auto& input = box.Add<::TextField>();
    input.minTapSize = Theme::minTap;
    input.ringColor = Theme::TonesOf(Role::info).top;
    input.ringWidth = Theme::thinOutline;
    input.ringRadius = field.radius;
    // The sides clip long text inside the outline. The negative vertical inset extends the mask
    // above and below the box, so the count tag on the top edge is not cut off.
    box.Add<Mask>().insets = {Theme::outline, -Theme::minTap};
    input.label = box.Text({}, Style::item).Fill({28, 6}).AlignLeft();
    input.label->style.fit = TextFit::shrink;
    // Has the same insets as the label, so typed text begins where the placeholder did.
    input.placeholder = box.Text(placeholder, Style::body.In(Theme::TonesOf(Role::disabled).bottom))
                            .Named("Placeholder")
                            .Fill({28, 6})
                            .AlignLeft();
    // Zero or less means no limit: no tag is made and neither callback below is set.
    if (limit <= 0) return box;

    // While it is edited the field counts its characters on a tag astride its top edge. At the limit the tag turns
    // red, and a refused character shakes the field.
    input.characterLimit = limit;
    const Widget tag = box.Tag(Raw({}), Role::info).Named("Count").Pin({1, 1}, {-64, 0});
    const Ref<::Panel> plate = tag.As<::Panel>();
    const Ref<Label> count = tag.As<Label>();
    const Ref<Motion> shake = box.Add<Motion>(Motion::shake);
    // A copy of the tag's own plate with only the face and the lip changed, so turning red does
    // not alter its shape.
    Plate full = plate->plate;
    full.face = Theme::TonesOf(Role::danger).face();
    full.lip = Theme::TonesOf(Role::danger).lip;
    // Inside the lambda `field` is the text field and hides the plate of that name above. `normal`
    // is copied now, before the tag can turn red. Assigning another `onChanged` later would
    // replace the counter.
    input.onChanged = [field = Ref<::TextField>(input), plate, count, limit, normal = plate->plate, full] {
        if (!field || !plate || !count) return;
        plate->node().SetActive(field->isEditing());
        count->SetText(fmt::format("{}/{}", field->length(), limit));
        // With a limit of 12, 11 characters keep the normal plate and 12 turn it red. A text that
        // is already longer stays red too.
        plate->plate = field->length() >= limit ? full : normal;
    };
    input.onRefused = [shake] {
        if (shake) shake->Play();
    };
    // Run once by hand, so the tag has its text and visibility before the first edit.
    input.onChanged();
    return box;
}
