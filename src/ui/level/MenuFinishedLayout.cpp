/*
 * Lays out the end-of-level screen as one column: heading, progress text, rewards, info line,
 * league table and buttons. Both headings are built, and `Dress` later shows one of them and sets
 * the backdrop's look to match. The buttons call back into `ExtraReward` and `Continue` on the
 * same object. `Build` has to run before `Dress`, which dereferences the nodes bound here.
 */
#include "ui/level/MenuFinished.h"

#include "economy/ads/RVItemImage.h"
#include "tournaments/LeagueClimb.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float panelWidth = 920, leagueHeight = 600;

/// A picture that stands on a ribbon.
Widget AddHeading(Widget column, const char* name, const char* icon, const Caption& title, Role role) {
    Widget heading = column.Box(name).Height(440);
    // The heading for a win is the one built with the danger role, so only it gets the rays.
    if (role == Role::danger) heading.Rays(820).At(0, 70);
    heading.Icon(icon, 310).Top().Animated(Motion::pop, 0.1f);
    heading.Ribbon(title, 740, role).Height(160).Bottom().Styled(Style::title.Sized(88));
    return heading;
}

}  // namespace

void MenuFinished::Build() {
    Widget screen = MenuCanvas::Page(node(), MenuLayer::feature, Backdrop::dim, MenuCanvas::Entrance::pop);
    Widget festivity = screen.Box("Festivity").FullWidth().Bind(objConfetti);
    festivity.Sparkles();
    festivity.Confetti();

    Widget column = screen.Column().FitHeight().At(0, 20);
    objWin = AddHeading(column, "Win", "trophy", "result_win", Role::danger);
    objLoss = AddHeading(column, "Loss", "heart_broken", "result_loss", Role::info);
    column.Gap(10);
    textProgress = column.Text({}, Style::highlight.Sized(52)).Width(panelWidth);

    Widget rewards = column.Box("Rewards").Size(panelWidth, 260).Bind(objRewards);
    rewardTransform = rewards.Grid(Vector2{250}, 0, 36).At(0, 0);
    objDoubled = rewards.Icon("double_reward", 150).At(350, 60).Turned(-12).Animated(Motion::pop);
    Widget info = column.Box("Info").Size(panelWidth, 60);
    textInfo = info.Text("info_res0").Fill().Animated(Motion::pop);

    // Created hidden, so the column starts out without the league's 600 units.
    league = LeagueClimb::Build(column.Box("League").Size(panelWidth, leagueHeight).Hidden());

    // Two buttons of 448 take 896 of the row's 920 units, so a wider button needs a narrower
    // neighbour.
    Widget buttons = column.Row().Width(panelWidth).Height(200);
    Widget twice =
        buttons.Button("Double", Role::video, {}, [this] { ExtraReward(); }).Size(448, 180).Bind(butDouble, textDouble);
    twice["Text"].Styled(Style::label).Size(280, 160).At(56, 8);
    twice.Animated(Motion::breathe).Icon("video", 104).At(-140, 8).Add<RVItemImage>();
    butContinue = buttons.Button("Continue", Role::confirm, "continue", [this] { Continue(); }).Size(448, 180);
}

void MenuFinished::Dress(bool win) {
    objWin->SetActive(win);
    objConfetti->SetActive(win);
    objLoss->SetActive(!win);
    // The lookup starts at `objWin` after a loss too, when that node has just been switched off,
    // so it must not depend on the node being active.
    MenuCanvas::BackdropOf(Widget(*objWin)).As<Backdrop>().look = win ? Backdrop::celebration : Backdrop::dim;
}
