#include "ui/level/MenuGame.h"

#include "ui/kit/Kit.h"
#include "ui/level/MenuGameSkillItem.h"

void MenuGame::Build() {
    Widget hud = MenuCanvas::Overlay(node(), MenuLayer::hud, MenuCanvas::Entrance::fromTop);

    // The corner is the window's, not the column's. Its buttons do nothing but keep a tap from throwing a bomb.
    Widget corner = hud.Box("Window").FullWidth().Box("Corner").Size(pauseOffset).Top().Left().Bind(obj_pause);
    corner.TapArea("Margin");
    corner.IconButton("Pause", Role::info, "pause").Size(120).Top(Theme::margin).Left(Theme::margin);

    Widget skills = hud.Row(14).Named("Skills").FitWidth().Top(206).Bind(objSkills);
    for (auto& item : skillItems) {
        Widget disc = skills.Panel(Plate::chip, "Skill").Size(96);
        disc.As<Panel>().takesTaps = false;
        item = disc.Add<MenuGameSkillItem>(disc.Icon({}, 72));
    }
}
