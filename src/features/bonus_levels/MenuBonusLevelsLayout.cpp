/*
 * Lays out the screen from the top down: the world's scene, the row of plays, and the tile that
 * offers the day's equipment. Build keeps references to the parts that change and leaves their
 * texts empty until Redraw fills them. The two buttons lead to SelectPlay and
 * SelectGetBonusEquipment.
 */
#include "features/bonus_levels/MenuBonusLevels.h"

#include "ui/kit/Kit.h"

void MenuBonusLevels::Build() {
    Widget popup = AddFrame("bonus_levels");

    Widget scene = popup.Panel({.face = Theme::eventPage}, "Scene").Height(470).Clipped(Theme::rowRadius);
    scene.Rays(1100).At(0, 0);
    scene.Sparkles();
    // The sprite world0 only fills the place until Redraw sets the day's world.
    imgWorld = scene.Icon("world0", 300).At(0, -2).Animated(Motion::breathe);
    scene.Icon("bonus_bomb", 170).At(-290, 20).Turned(14).Animated(Motion::bob);
    scene.Icon("explosion", 170).At(270, -70).Animated(Motion::pulse);
    textWorld = scene.Text({}, Style::button).Sides(30).Bottom(8);
    popup.Paragraph("bonus_levels_about", Style::note);

    Widget play = popup.Box("Plays").Height(Theme::mainButtonHeight);
    Widget counter = play.Panel(Plate::well).Size(370, Theme::mainButtonHeight).Left();
    textAttempts = counter.Text({}, Style::body).Sides(14).Bottom(8);
    for (size_t i = 0; i < plays.size(); ++i) {
        // Offsets run -104, 0, 104, which centres three icons. The index becomes a float before 1
        // is taken off, as an unsigned 0 would wrap round.
        plays[i] = counter.Icon("bonus_bomb", 92).At(104 * (float(i) - 1), 24).Add<CanvasGroup>();
    }
    objButPlay = play.Button("Play", Role::confirm, "bonus_levels_play", [this] { SelectPlay(); })
                     .Size(480, Theme::mainButtonHeight)
                     .Right()
                     .WithIcon("play")
                     .Animated(Motion::breathe);
    // Same size and side as the play button, which it replaces when no play is ready.
    textNoMoreAttempts = play.Text("bonus_levels_no_attempts", Style::body).Size(480, Theme::mainButtonHeight).Right();

    popup.Banner("bonus_levels_equip", Role::primary);
    Widget offer = popup.Panel(Plate::tile, "Equipment").Height(350).Bind(imgEquipment);
    offer.Box("Stage").Fill(Theme::outline).Clipped(Theme::tileRadius).Rays(620, Theme::white).At(-280, 0);
    equipmentTransform = offer.Box("Card").Size(240).At(-280, 6).Animated(Motion::bob);
    textEquipName = offer.Text({}, Style::button).Sides(320, 30).Top(20);
    textEquipSkill = offer.Text({}, Style::body).Height(96).Sides(330, 44).Top(90);
    // Made without a label of its own: the bound text gets the price or the received notice from
    // RefreshEquipment.
    offer.Button("Buy", Role::primary, {}, [this] { SelectGetBonusEquipment(); })
        .Size(440, 120)
        .Right(74)
        .Bottom(34)
        .Bind(butBuy, textBonusEquipPrice);
}

void MenuBonusLevels::ShowRarity(int state) {
    // Build leaves the tile on its plain plate; the tint comes with each refresh of the equipment.
    imgEquipment->plate = Plate::Tinted(Theme::Rarity(state));
}
