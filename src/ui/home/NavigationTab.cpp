/*
 * Draws one tab and blends its look between resting and raised. SetState changes icon, colours and
 * tappability at once, but the pose follows through raised, which Advance moves and Pose turns
 * into sizes and places. The owner therefore calls Advance before Pose.
 */
#include "ui/home/NavigationTab.h"

#include "engine/draw/DrawList.h"
#include "ui/frame/HighlightItem.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float rise = 44;

}  // namespace

NavigationTab& NavigationTab::Build(Widget bar, std::string name, std::string_view icon, std::string term,
                                    std::function<void()> onTap) {
    Widget button = bar.Box(std::move(name)).Size(Theme::tabBarHeight).Pin({0, 0}).OnTap(std::move(onTap));
    auto& tab = button.Add<NavigationTab>();
    // Reads the tab at draw time, so the seam fades out as the plate fades in. Half raised, the
    // seam has an alpha of 0.175.
    button.Draw(
        [&tab](DrawList& list, const Rect& area) {
            if (!tab.first && tab.raised < 1) {
                const Color seam = Theme::ink.WithAlpha(0.35f * (1 - tab.raised));
                list.Line({area.min.x, area.min.y + 26}, {area.min.x, area.min.y + Theme::tabBarHeight - 30}, 3, seam);
            }
            if (tab.raised <= 0) return;
            // Its foot is below the edge of the screen.
            list.state.alpha *= tab.raised;
            Plate::Of(Role::info).Draw(list, Insets{-2, 0, -2, -60}.Inside(area));
        },
        "Plate");
    // Kept so that SetState can bring the icon back after showing the lock.
    tab.iconName = icon;
    tab.image = button.Icon(icon);
    tab.caption = button.Text(std::move(term), Style::small);
    tab.caption->style.fit = TextFit::shrink;
    tab.badge = HighlightItem::On(button.Badge().Pin({1, 1}, {-44, -40}).node());
    return tab;
}

void NavigationTab::SetState(State value) {
    state = value;
    const bool open = state != State::off;
    node().Get<Button>()->SetInteractable(open);
    image->sprite = Sprite::Named(open ? iconName : "lock");
    image->color = open ? Theme::white : Theme::pale.WithAlpha(0.55f);
    caption->color = state == State::active ? Theme::white : Theme::pale.WithAlpha(open ? 1 : 0.45f);
}

bool NavigationTab::Advance(float seconds) {
    const float target = state == State::active ? 1 : 0;
    // A full rise takes 0.15 s, so a step of 0.05 s adds a third. The last step stops on the
    // target itself, which is why the exact comparison below works.
    raised = MoveTowards(raised, target, seconds / riseSeconds);
    return raised != target;
}

void NavigationTab::Pose(float left, float width) {
    // ArrangeTabs starts its count at exactly 0, so this finds the leftmost tab that is shown.
    first = left == 0;
    const float height = Theme::tabBarHeight + rise * raised;
    // Placed by its middle, so half the height keeps the foot on the bar's lower edge while the
    // top rises by up to 44.
    Widget(node()).Size(width, height).Pin({0, 0}, {left + width / 2, height / 2});
    Widget(image->node())
        .Size(Lerp(state == State::off ? 80.0f : 104.0f, 164.0f, raised))
        .Pin({0.5f, 0}, {0, Lerp(112.0f, 160.0f, raised)});
    caption->style.size = Lerp(Style::small.size, Style::label.size, raised);
    caption->style.minSize = 22;
    Widget(caption->node()).Size(width - 20, 56).Pin({0.5f, 0}, {0, Lerp(38.0f, 50.0f, raised)});
}
