/*
 * Builds the patrol popup once, from the town scene at the top down to the two buttons, and binds
 * the widgets that change later to the class's references. The amounts start empty here, so
 * nothing is right to look at until a refresh has filled them.
 */
#include "features/patrol/MenuPatrolRewards.h"

#include "features/patrol/PatrolScene.h"
#include "ui/kit/Kit.h"

void MenuPatrolRewards::Build() {
    Widget popup = MenuCanvas::Popup(
        node(), {.title = "patrol_title", .onClose = [this] { SelectClose(); }, .layer = MenuLayer::feature});
    AddPatrolScene(popup, 150);
    popup.Paragraph("patrol_about", Style::note);

    Widget rates = popup.Row();
    text_reward_cash = rates.Panel(Plate::row).Height(96).Amount("coin", {}, Style::item).At(0, 4);
    text_reward_exp = rates.Panel(Plate::row).Height(96).Amount("xp", {}, Style::item).At(0, 4);

    Widget clock = popup.Box("Clock").Height(88);
    clock.Bar(Role::info, 60).Sides(50, 0).Bind(slider_patrol, text_patrol_time);
    clock.Icon("clock", 96).Left();

    Widget well = popup.Panel(Plate::well).Height(230);
    // The reward grid and the note share this one well, so showing both at once would lay the note
    // over the cards.
    rewardTransform = well.Box("Rewards").Fill(24).AsGrid(Vector2{Theme::card}, 4);
    objNothingYet = well.Text("patrol_nothing_yet", Style::note).Fill(40);

    Widget buttons = popup.Row();
    buttons.Button("Quick", Role::primary, {}, [this] { SelectQuickEarnings(); })
        .Wide()
        .Bind(but_quick, text_but_quick);
    buttons.Button("Claim", Role::confirm, {}, [this] { SelectClaim(); }).Wide().Bind(but_claim, text_but_claim);
}
