/*
 * Builds the upgrades screen as three rows of two tiles, each with a coloured stage above and the
 * price and button below. Parts that change later are kept in the item, whose refresh methods fill
 * them and switch them on or off. The veil for a locked kind is built last, over the rest.
 */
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
    Widget column =
        page.Box("Tiles").Fill({Theme::margin, Theme::topBarHeight + 8, Theme::margin, Theme::tabBarHeight + 40});
    column.AsColumn(18).Banner("upgrades_title").Icon("upgrade", 76).Right(64);
    using enum BombType;
    // The gen bomb has to stay first, because RefreshHelps points at the first tile.
    for (const auto& [left, right] : {std::pair{gen, black}, {ball, mul}, {rocket, barrel}}) {
        Widget row = column.Row(20).Tall();
        for (BombType type : {left, right}) upgradeItems.push_back(MenuUpgradesItem::Add(row, type));
    }
}

MenuUpgradesItem& MenuUpgradesItem::Add(Widget row, BombType type) {
    Widget tile = row.Panel(Plate::tile, std::string(EnumName(type)));
    auto& item = tile.Add<MenuUpgradesItem>();
    item.bombTypeID = type;

    const Role role = stageRoles[int(type)];
    Widget stage = tile.Panel(Plate{Theme::TonesOf(role).face()}.Rounded(24), "Stage").Fill({16, 16, 16, 216});
    stage.Box().Clipped(24).Rays(640, Theme::white).At(-130, 26);
    // The bob moves this box and the bump moves the icon inside it, so the two can run together.
    // The second argument grows by 0.3 from kind to kind, which gives each tile its own.
    Widget bomb = stage.Box("Bomb").Fill({10, 8, 270, 60}).Animated(Motion::bob, 0.3f * float(type));
    Widget icon = bomb.Icon({}).Fill().Animated(Motion::bump).Bind(item.iconBump);
    icon.As<Image>().sprite = BombManager::SprBombIcons(type);
    stage.Text(fmt::format("bomb_name{}", int(type)), Style::label.Sized(36)).Size(256, 84).At(96, 64);
    item.textLvl = stage.Chip().At(96, -2).Animated(Motion::bump);
    item.textInfo = stage.Panel(Plate::pill)
                        .Height(50)
                        .Bottom(8)
                        .Sides(10)
                        .Text({}, Style::plain.Sized(32))
                        .Fill({10, 0})
                        .Sprites({"upgrade"})
                        .WithIcon("bolt");

    // A height of 100 above a bottom of 116 reaches 216, exactly where the stage begins.
    item.textPrice = tile.Text({}, Style::body).Height(100).Bottom(116).Sides(24).Sprites({"coin"});
    // The capture refers to the component and not to the local name, so it stays valid after Add
    // returns. The button belongs to the same tile as the component.
    item.butAction = tile.Button("Upgrade", Role::confirm, "upgrade_action", [&item] { item.SelectUpgrade(); })
                         .Height(Theme::rowButtonHeight)
                         .Bottom(26)
                         .Sides(24);
    // The stage's middle lies (216 - 16) / 2 = 100 above the tile's, so this is the same point as
    // -130, 26 on the stage, the middle of the rays.
    item.burst = tile.Burst().At(-130, 126);

    Widget veil = tile.Panel(Plate::veil, "Locked").Bind(item.imgBlocked);
    // Reaches up to 28 + 176 = 204, which covers the place of the price and the button and ends
    // below the stage.
    Widget notice = veil.Panel(Plate::pill.Rounded(24)).Height(176).Bottom(28).Sides(16);
    notice.Icon("lock", 116).Left(22);
    item.textLock = notice.Text({}, Style::plain).Fill({146, 12, 16, 12});
    return item;
}
