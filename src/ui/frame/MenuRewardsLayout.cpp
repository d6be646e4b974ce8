/*
 * Builds the popup and the bubble on one page, then fits both to their cards. `Build` binds the
 * parts once, while `FitToCards` runs at each showing and has to come after the cards are added,
 * because it counts them.
 */
#include "ui/frame/MenuRewards.h"

#include "ui/frame/ScrollSnap.h"
#include "ui/frame/TooltipItem.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float listWidth = 960, tallestList = 760;
constexpr float tooltipCard = 124, tooltipGap = 12, tooltipSides = 64, widestTooltip = 1020;

}  // namespace

void MenuRewards::Build() {
    Widget screen = MenuCanvas::Page(node(), MenuLayer::reward, Backdrop::celebration, MenuCanvas::Entrance::pop);
    objBackdrop = MenuCanvas::BackdropOf(screen);
    objBackdrop->Get<Backdrop>()->raysHeight = 0.5f;

    Widget window = screen.Box("Window").Bind(objWindow);
    butContinue = window.TapArea("Continue", [this] { SelectContinue(); }).FullWidth();
    window.Confetti();
    Widget column = window.Column(40).FitHeight().At(0, 90);
    column.Ribbon({}, 700).Bind(text_reward_info);
    Widget picture = column.Box("Picture").Size(380).Bind(objIcon);
    picture.Rays(760);
    img_reward_icon = picture.Icon({}, 380).Animated(Motion::bob);
    column.Gap(10);
    Widget list = column.GridList("Cards", Vector2{Theme::card}).Size(listWidth, tallestList).Bind(scrollRect);
    list.content().As<Layout>().alignment.x = 0.5f;
    rewardListTransform = list.content();
    snap = list.Add<ScrollSnap>();
    textAction = window.Text("reward_continue", Style::button).Bottom(200).Animated(Motion::breathe);

    Widget bubble = screen.Tooltip().Bind(toolTip);
    bubble.Add<TooltipItem>();
    tooltipGrid = bubble.Grid(Vector2{tooltipCard}, 1, tooltipGap);
}

void MenuRewards::FitToCards() {
    // At least one, so that an empty list does not leave the grid without columns.
    const int count = std::max(1, int(reveal.cards().size()));
    tooltipGrid->Get<GridLayout>()->columns = count;
    // Each card brings its gap, less the last one, plus the sides: 3 * 136 - 12 + 64 = 460. Seven
    // cards take 1004, and eight would take 1140, so the limit holds from there on.
    Widget(*toolTip).Width(
        std::min(widestTooltip, float(count) * (tooltipCard + tooltipGap) - tooltipGap + tooltipSides));

    // A few cards stand large in one row; more fill rows of even length.
    auto& grid = *rewardListTransform->Get<GridLayout>();
    // Five or six cards stand in rows of three; four, or more than six, in rows of four.
    grid.columns = count <= 6 && count != 4 ? 3 : 4;
    grid.cellSize = Vector2{count == 1 ? 300.0f : count <= 3 ? 260.0f : 216.0f};
    scrollRect->rect().LayOut();
    // Short lists shrink to their rows, and longer ones stop at the limit and scroll.
    scrollRect->rect().SetHeight(std::min(tallestList, grid.preferredSize().y));
    Widget(node()).rect().LayOut();
}
