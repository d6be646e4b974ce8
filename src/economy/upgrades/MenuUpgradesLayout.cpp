#include "economy/upgrades/MenuUpgrades.h"

#include "economy/upgrades/MenuUpgradesItem.h"
#include "engine/core/Enum.h"
#include "gameplay/bombs/BombManager.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

namespace {

/// By `BombType`; each sets off its bomb's own colours.
constexpr Role stageRoles[] = {Role::info,  Role::primary, Role::danger, Role::confirm,
                               Role::video, Role::info,    Role::primary};

}  // namespace

void MenuUpgrades::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::page);
    Widget list = page.List("List", 18, {Theme::margin, 8, Theme::margin, 24})
                      .Fill({0, Theme::topBarHeight, 0, Theme::tabBarHeight});
    list.content().Banner("upgrades_title").Icon("upgrade", 76).Right(64);
    Widget grid = list.content().Grid({494, 462}, 2, 20);
    for (BombType type : enumValues<BombType>) {
        if (type != BombType::bonus) upgradeItems.push_back(MenuUpgradesItem::Add(grid, type));
    }
}

MenuUpgradesItem& MenuUpgradesItem::Add(Widget grid, BombType type) {
    Widget tile = grid.Panel(Plate::tile, std::string(EnumName(type)));
    auto& item = tile.Add<MenuUpgradesItem>();
    item.bombTypeID = type;

    const Role role = stageRoles[int(type)];
    Widget stage = tile.Panel(Plate{Theme::TonesOf(role).face()}.Rounded(24), "Stage").Height(226).Top(16).Sides(16);
    stage.Box().Clipped(24).Rays(520, Theme::white).At(-140, 28);
    Widget bomb = stage.Box("Bomb").Size(152).At(-140, 26).Animated(Motion::bob, 0.3f * float(type));
    Widget icon = bomb.Icon({}, 152).Animated(Motion::bump).Bind(item.iconBump);
    icon.As<Image>().sprite = BombManager::SprBombIcons(type);
    stage.Text(fmt::format("bomb_name{}", int(type)), Style::label.Sized(36)).Size(284, 84).Top(6).Right(10);
    item.textLvl = stage.Chip().At(80, -4).Animated(Motion::bump);
    item.textInfo = stage.Panel(Plate::pill)
                        .Height(50)
                        .Bottom(8)
                        .Sides(10)
                        .Text({}, Style::plain.Sized(32))
                        .Fill({10, 0})
                        .Sprites({"upgrade"})
                        .WithIcon("bolt");

    item.textPrice = tile.Text({}, Style::body).Height(100).Top(242).Sides(24).Sprites({"coin"});
    item.butAction = tile.Button("Upgrade", Role::confirm, "upgrade_action", [&item] { item.SelectUpgrade(); })
                         .Height(Theme::rowButtonHeight)
                         .Bottom(30)
                         .Sides(24);
    item.burst = tile.Burst().At(-140, 128);

    Widget veil = tile.Panel(Plate::veil, "Locked").Bind(item.imgBlocked);
    Widget notice = veil.Panel(Plate::pill.Rounded(24)).Height(180).Bottom(28).Sides(16);
    notice.Icon("lock", 116).Left(22);
    item.textLock = notice.Text({}, Style::plain).Fill({146, 12, 16, 12});
    return item;
}
