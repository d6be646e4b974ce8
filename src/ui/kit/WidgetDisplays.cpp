// Words, pictures and decoration.

#include "ui/kit/Kit.h"
#include "ui/kit/Ornaments.h"

namespace {

constexpr float lineRoom = 1.35f;  ///< Ems that a label of one line is high.
// Tag also asks for its plate at this height, so the plate matches the height that Pill sets.
constexpr float pillHeight = 56;

// An empty name skips the lookup and gives a blank sprite, so a picture can be made first and
// filled later, as Card does.
Sprite IconNamed(std::string_view name) {
    return name.empty() ? Sprite{} : Sprite::Named(name);
}

}  // namespace

// Needs a label to be there already. The paint is replaced whole, while the fit, the sprites and
// the literal flag are left as they were.
Widget Widget::Styled(const Style& style) const {
    auto& label = As<Label>();
    // Text for a coloured ground gets the outline and the shadow, text for cream gets `onLight`,
    // and text for another ground gets neither.
    const bool outlined = style.ground == Style::Ground::colour;
    label.color = style.color;
    label.style.size = style.size;
    // Keeps the lower bound from exceeding the size itself. Were the smallest text 24, a style of
    // 40 could shrink to 24 and a style of 20 would stay at 20.
    label.style.minSize = std::min(style.size, Theme::smallestText);
    label.paint = {.outlineColor = Theme::ink,
                   .outline = outlined ? Theme::textOutline : 0,
                   .shadow = outlined ? Theme::textShadow : 0,
                   .onLight = style.ground == Style::Ground::cream};
    return *this;
}

Widget Widget::Says(const Caption& caption) const {
    caption.isTerm ? As<Label>().SetTerm(caption.text) : As<Label>().SetText(caption.text);
    return *this;
}

Widget Widget::WithIcon(std::string_view icon) const {
    As<Label>().SetIcon(IconNamed(icon));
    return *this;
}

Widget Widget::Sprites(std::initializer_list<std::string_view> icons) const {
    std::vector<Sprite>& sheet = As<Label>().style.sprites;
    // The list is replaced and not extended. It is resized first because the transform writes over
    // existing elements.
    sheet.resize(icons.size());
    std::ranges::transform(icons, sheet.begin(), IconNamed);
    return *this;
}

Widget Widget::Literal() const {
    As<Label>().style.literal = true;
    return *this;
}

Widget Widget::Text(const Caption& caption, const Style& style) const {
    // A style of 40 makes a box 54 high.
    Widget text = Box("Text").Height(style.size * lineRoom);
    // Comes before the next line, whose calls all work on this label.
    text.Add<Label>();
    text.Styled(style).Says(caption).Sprites({"gem", "coin", "video", "ticket"});
    // A row that hugs its children has no spare room to give.
    const auto* line = node().Get<LineLayout>();
    // The parent is examined now, so a row has to be given its direction and FitWidth before its
    // texts are added, as Amount and Pill do. Under any other parent the width is left alone.
    return line && line->direction == LineLayout::row && line->fitsWidth ? text.FitWidth() : text;
}

Widget Widget::Paragraph(const Caption& caption, const Style& style) const {
    // FitHeight replaces the one-line height that Text set, so the box grows with the wrapped
    // lines.
    Widget text = Text(caption, style).FitHeight();
    text.As<Label>().style.fit = TextFit::wrap;
    return text;
}

Widget Widget::Icon(std::string_view icon, float size) const {
    Widget picture = Box("Icon").Size(size);
    picture.Add<Image>(IconNamed(icon));
    return picture;
}

Widget Widget::Amount(std::string_view icon, const Caption& caption, const Style& style) const {
    // At a style of 40 the row is 60 high, with an icon 60 square and a gap of 10. FitWidth has to
    // come before the text for the text to hug its words.
    Widget amount = Box("Amount").Height(style.size * 1.5f).AsRow(style.size * 0.25f).FitWidth();
    amount.Icon(icon, style.size * 1.5f);
    amount.Text(caption, style);
    return amount;
}

Widget Widget::Card(std::string_view icon, Color tone, std::string_view amount) const {
    constexpr float smallestAmount = 20;  ///< Cards get small, and an amount cannot wrap.
    Widget card = Box("Card").Size(Theme::card);
    auto& face = card.Add<CardFace>();
    // Both slots start blank and lie over the whole card. They are handed to the face before Show
    // is called.
    face.icon = card.Icon({}).Fill();
    face.amount = card.Text().Named("Amount").Fill();
    face.amount->style.fit = TextFit::shrink;
    // Overrides the lower bound that Styled gave the label, so it has to follow Text.
    face.amount->style.minSize = smallestAmount;
    face.Show(IconNamed(icon), tone, amount);
    return card;
}

Widget Widget::Bar(Role role, float height) const {
    Widget bar = Box("Bar").Height(height);
    bar.Add<ProgressBar>(role);
    // The text is 60% of the bar's height, 30 for a bar of 50, but not below the smallest text.
    bar.Text({}, Style::small.Sized(std::max(Theme::smallestText, height * 0.6f))).At(0, 1);
    return bar;
}

Widget Widget::Ribbon(const Caption& title, float width, Role role) const {
    // The role is captured by value, because the painter runs long after this call has returned.
    Widget ribbon = Draw([role](DrawList& list, const Rect& r) { Ornaments::Ribbon(list, r, role); }, "Ribbon");
    // The chain ends on the title, not on the ribbon, so the ribbon is returned separately. The
    // uneven insets raise the title by 8, half of 20 - 4.
    ribbon.Size(width, Theme::ribbonHeight).Text(title, Style::title).Fill({28, 4, 28, 20});
    return ribbon;
}

Widget Widget::Banner(const Caption& title, Role role) const {
    Widget banner = Draw([role](DrawList& list, const Rect& r) { Ornaments::Banner(list, r, role); }, "Banner");
    banner.Height(Theme::bannerHeight).Text(title, Style::button).Fill({68, 0, 68, 4}).AlignLeft();
    return banner;
}

Widget Widget::Pill(const Plate& plate, std::string name, const Caption& caption, const Style& style) const {
    // The bottom padding equals the plate's lip, which centres the words on the face and not on
    // the whole plate. The pill is as wide as its text plus 48.
    Widget pill = Panel(plate, std::move(name)).Height(pillHeight).AsRow(0, {24, 0, 24, plate.lipHeight}).FitWidth();
    pill.As<Graphic>().takesTaps = false;
    // The label belongs to this child, yet callers reach it through the pill: Timer with WithIcon,
    // and the text field's counter with As.
    pill.Text(caption, style);
    return pill;
}

Widget Widget::Timer(const Caption& caption) const {
    return Pill(Plate::pill, "Timer", caption, Style::plain.Sized(30)).WithIcon("clock");
}

Widget Widget::Chip(const Caption& caption) const {
    return Pill(Plate::chip, "Chip", caption, Style::body.Sized(30));
}

Widget Widget::Tag(const Caption& caption, Role role) const {
    return Pill(Plate::Of(role, pillHeight), "Tag", caption, Style::small);
}

Widget Widget::Badge(std::string_view text) const {
    // Pinned 12 in from the parent's top right corner.
    Widget badge = Draw(Ornaments::Badge, "Badge").Size(Theme::badge).Pin({1, 1}, {-12, -12}).Animated(Motion::pulse);
    // The view is copied into a string, so the caption does not depend on the caller's buffer.
    badge.Text(Raw(std::string(text)), Style::plain.Sized(30)).Fill(2);
    return badge;
}

Widget Widget::Counter(std::string name, std::string_view icon, Action onPlus) const {
    constexpr float height = 66;
    Widget counter = Panel(Plate::pill, std::move(name)).Size(290, height);
    // At 88 the icon is taller than the pill of 66 and stands out by 11 above and below.
    counter.Icon(icon, 88).Pin({0, 0.5f}, {30, 0});
    // With a plus button the text stops 74 from the right edge: the button is 70 wide and 2 of
    // that hang outside, which leaves a gap of 6. `onPlus` is tested here, before the next line
    // moves it away.
    counter.Text({}, Style::plain.Sized(40)).Fill({76, 0, onPlus ? height + 8 : 20, 0}).Animated(Motion::bump);
    if (onPlus) counter.IconButton("Plus", Role::confirm, "plus", std::move(onPlus)).Size(height + 4).Right(-2);
    return counter;
}

Widget Widget::LevelStar(float size) const {
    Widget star = Icon("xp", size).Named("Level");
    // A star of 100 gets a number of size 38, set 3 below the centre. Small stars keep the
    // smallest text size.
    star.Text({}, Style::label.Sized(std::max(size * 0.38f, Theme::smallestText))).At(0, -size * 0.03f);
    return star;
}

Widget Widget::Tooltip(const Caption& caption, float pointAt, bool pointsUp) const {
    // `side` is the padding all round, and `point` is added to it only at the edge that carries
    // the point.
    constexpr float side = 32, point = Ornaments::bubblePoint;
    // The pivot, where the point is, may move later.
    const auto paint = [](DrawList& list, const Rect& r) { Ornaments::Bubble(list, r, 0, r.center().y < 0); };
    Widget bubble = Draw(paint, "Tooltip");
    // Puts the bubble's origin at the tip, so placing the tooltip places its point. Pointing up,
    // the pivot is on the top edge and the body hangs below it; the painter reads the direction
    // from that. With `pointAt` 0.25 the tip is 155 from the left of the 620.
    bubble.rect().SetPivot({pointAt, pointsUp ? 1 : 0});
    bubble.Width(620).AsColumn(8, {side, side + (pointsUp ? point : 0), side, side + (pointsUp ? 0 : point)});
    // An empty term adds no paragraph, which leaves the bubble for the caller to fill. An empty
    // raw caption still makes one, whose text can be set later.
    if (!caption.text.empty() || !caption.isTerm) bubble.Paragraph(caption);
    return bubble.FitHeight().Free();
}

Widget Widget::Hand(bool fromLeft) const {
    Widget hand = Draw(
        [fromLeft](DrawList& list, const Rect& r) {
            // Multiplied on the right, so the flip happens about the drawing's own origin and the
            // placement already in the transform is kept.
            if (fromLeft) list.state.transform = list.state.transform * Transform2D::From({}, 0, {-1, 1});
            Ornaments::TappingHand(list, r.size().y);
        },
        "Hand");
    return hand.Size(200).Free();
}

// Sets no size; callers chain one on.
Widget Widget::Draw(Drawing::Painter painter, std::string name) const {
    Widget drawing = Box(std::move(name));
    drawing.Add<Drawing>(std::move(painter));
    return drawing;
}

Widget Widget::Rays(float size, Color color) const {
    // Both alphas scale with the colour's own, so a fainter colour fades the rays and the glow
    // together: 0.5 gives 0.3 and 0.35. At a size of 400 the rays reach 200 and the glow, drawn
    // over them, 144.
    const auto paint = [color](DrawList& list, const Rect& r) {
        Ornaments::Rays(list, r.center(), r.size().y / 2, color.WithAlpha(color.a * 0.6f));
        list.Glow(r.center(), r.size().y * 0.36f, color.WithAlpha(color.a * 0.7f));
    };
    return Draw(paint, "Rays").Size(size).Free();
}

Widget Widget::Glow(float size, Color color) const {
    const auto paint = [color](DrawList& list, const Rect& r) { list.Glow(r.center(), r.size().y / 2, color); };
    return Draw(paint, "Glow").Size(size).Free();
}

Widget Widget::Sparkles() const {
    Widget sparkles = Box("Sparkles").Free();
    // The burst puts some sparkles up at once, before the steady rate has built up a number of
    // them.
    sparkles.Add<UiParticles>(UiParticles::Settings{.rate = 4, .burst = 4, .lifetime{1.2f, 2.2f}, .size{14, 32}});
    return sparkles;
}

Widget Widget::Burst() const {
    Widget burst = Box("Burst").Size(60).Free();
    // Designated initialisers have to keep the order in which Settings declares its members; a new
    // one goes in its declared place.
    const UiParticles::Settings settings{.colors{Theme::white, Theme::highlight},
                                         .burst = 22,
                                         .lifetime{0.4f, 0.8f},
                                         .size{26, 56},
                                         .speed{500, 1300},
                                         .drag = 4};
    // Nothing appears when the widget is shown; the owner has to play it.
    burst.Add<UiParticles>(settings).playsOnShow = false;
    return burst;
}

Widget Widget::Confetti() const {
    // The source is a thin strip across the whole width at the top edge. The headings lie 35
    // degrees either side of 270, straight down, so the pieces fan out as they fall.
    UiParticles::Settings settings{.look = UiParticles::Look::confetti,
                                   .colors{Theme::white},
                                   .rate = 16,
                                   .burst = 50,
                                   .source{{0, 1}, {1, 1.02f}},
                                   .lifetime{2, 3.4f},
                                   .size{20, 34},
                                   .speed{100, 1100},
                                   .heading{235, 305},
                                   .gravity = 420,
                                   .drag = 1.8f};
    // Adds five theme tones to the white already in the list, before the settings are moved into
    // the particles.
    for (Role role : {Role::primary, Role::confirm, Role::video, Role::danger, Role::info}) {
        settings.colors.push_back(Theme::TonesOf(role).top);
    }
    Widget confetti = Box("Confetti").Free().FullWidth();
    confetti.Add<UiParticles>(std::move(settings));
    return confetti;
}

Widget Widget::FocusRing(float radius) const {
    return Draw([radius](DrawList& list, const Rect& r) { Ornaments::FocusRing(list, r, radius); }, "Ring").Free();
}

Widget Widget::Divider(Color color) const {
    Widget line = Box("Divider").Height(Theme::outline);
    line.Add<FlatShape>(BoxStyle{.fill = color, .radii = Radii::full});
    return line;
}

Widget Widget::Awning() const {
    // Awning can be passed as the painter itself, since it needs nothing captured; Ribbon and
    // Banner need a lambda to carry the role.
    return Draw(Ornaments::Awning, "Awning").Height(84).FullWidth();
}

Widget Widget::Spinner(float size) const {
    return Draw(Ornaments::Spinner, "Spinner").Size(size);
}
