/*
 * Builds the hub's widgets and stacks its feature buttons. The two tables give the columns' order
 * and handlers; `Build` turns them into `features`, with the buttons hidden, and then hangs the
 * countdown and the league place on two of them. `ArrangeButtons` works out the rows from what is
 * shown or being unlocked, so it has to run again when either changes.
 */
#include "engine/core/Enum.h"
#include "ui/frame/HighlightItem.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuUnlock.h"
#include "ui/kit/Kit.h"
#include "ui/level/MenuGameBombs.h"
#include "ui/level/MenuGameBombsItem.h"

#include <fmt/format.h>

namespace {

using enum UnlockType;

struct Slot {
    UnlockType type;
    void (MenuHome::*select)();
};

constexpr Slot leftColumn[] = {
    {level_chests, &MenuHome::SelectChestsStage},     {progress_rewards, &MenuHome::SelectProgressRewards},
    {ads_rewards, &MenuHome::SelectAdsRewards},       {pack_rewards, &MenuHome::SelectPackRewards},
    {special_offers, &MenuHome::SelectSpecialOffers}, {tournaments, &MenuHome::SelectTournaments},
};
constexpr Slot rightColumn[] = {
    {daily_rewards, &MenuHome::SelectDailyRewards}, {patrol_rewards, &MenuHome::SelectPatrolRewards},
    {task_center, &MenuHome::SelectTaskCenter},     {fortune_wheel, &MenuHome::SelectFortune},
    {chain_offers, &MenuHome::SelectChainOffers},   {bonus_levels, &MenuHome::SelectBonusLevels},
};

constexpr float columnX = 104;                   ///< From the edge to a button's middle.
constexpr float firstRow = 244, rowPitch = 186;  ///< From the top.
constexpr float beginY = 372;                    ///< From the bottom to the middle of Begin and its two neighbours.
const Vector2 beginSize{640, 240};

void PlaceInColumn(Node& button, bool onLeft, int row) {
    // Offsets run from a top corner, with up as positive: row 2 on the left lies at 104, -244 - 2
    // * 186 = -616, and on the right at -104, -616.
    Widget(button).Pin({onLeft ? 0 : 1, 1}, {onLeft ? columnX : -columnX, -firstRow - float(row) * rowPitch});
}

}  // namespace

void MenuHome::Build() {
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::page);
    text_world = screen.Text({}, Style::title).Width(660).Top(166);
    text_stage = screen.Text({}, Style::highlight.Sized(36)).Width(660).Top(256);

    const auto addColumn = [&](const auto& slots, bool onLeft) {
        for (const auto [type, select] : slots) {
            // The enumerator's name becomes the widget's name, and `level_chests` also gives
            // `home_level_chests`, so renaming an enumerator changes both.
            const std::string name(EnumName(type));
            Widget button = screen.FeatureButton(name, HomeFeatures::IconOf(type), "home_" + name,
                                                 [this, select = select] { (this->*select)(); });
            features.push_back({type, onLeft, button.Hidden(), HighlightItem::On(button.Badge().At(60, 30).node())});
        }
    };
    addColumn(leftColumn, true);
    addColumn(rightColumn, false);

    // Both columns have to be in `features` by now, or `FeatureOf` throws.
    Widget timer = Widget(FeatureOf(special_offers).button->node()).Timer().Height(44).Pin({1, 0.5f}, {-22, 0});
    // With the pivot at its left end the timer grows to the right as its text gets longer, and
    // keeps its overlap of 22 with the button.
    timer.rect().SetPivot({0, 0.5f});
    timer.Styled(Style::plain.Sized(Theme::smallestText)).WithIcon({}).Padding({14, 0}).Hidden();
    timer.Bind(objSpecialObjectTimer, textSpecialOfferTimer);
    Widget place = Widget(FeatureOf(tournaments).button->node()).Tag({}, Role::info).Padding({14, 0, 14, 6});
    place.At(-48, 46).Hidden().Bind(objTournamentsPos, text_tournaments_pos);

    // Begin reaches up to 372 + 120 = 492, and 22 of room above that puts the bar at 514.
    Widget power = screen.Bar(Role::confirm, 56).Width(480).Bottom(beginY + beginSize.y / 2 + 22);
    power.Bind(sliderPower, textPower)["Text"].Sides(44);
    power.Icon("bolt", 84).Pin({0, 0.5f}, {-4, 0});
    objPowerInfo = power.RoundButton("PowerInfo", Role::info, "info", [this] { SelectPowerInfo(); })
                       .Size(68)
                       .Pin({1, 0.5f}, {4, 0});

    Widget begin = screen.Button("Begin", Role::primary, "Begin", [this] { SelectBegin(); });
    begin.Size(beginSize.x, beginSize.y).Pin({0.5f, 0}, {0, beginY}).Animated(Motion::breathe);
    text_start = begin["Text"].Styled(Style::hero.In(Theme::white).Sized(88)).Height(116).Top(6);
    Widget bombs = begin.Row(48).Named("Bombs").Height(120).FitWidth().Pin({0.5f, 0}, {0, 66}).Scaled(0.8f);
    for (int stack = 0; stack < MenuGameBombs::bombsMax; ++stack) {
        bombItems.emplace_back(MenuGameBombsItem::Add(bombs, stack, MenuGameBombsItem::Type::homeIcon));
    }

    // The same `columnX` as the feature buttons, which lines this tile and the settings button up
    // with the columns.
    Widget days = screen.Panel(Plate::tile, "Days").Size(Theme::featureButton, 144).Pin({0, 0}, {columnX, beginY});
    text_days = days.Text({}, Style::body).Fill({10, 6, 10, 16});
    screen.IconButton("Settings", Role::info, "gear", [this] { SelectSettings(); })
        .Size(Theme::featureButton)
        .Pin({1, 0}, {-columnX, beginY});
    // It has no unlock type and so stays out of `features`; `ArrangeButtons` gives it its place.
    objNoAdsButton = screen.FeatureButton("NoAds", "no_ads", "home_no_ads", [this] { SelectNoAds(); }).Hidden();

    obj_help_layer = MenuHelp::AddDimming(screen, [this] { HideHint(); });
}

void MenuHome::ArrangeButtons() {
    std::array<int, 2> rows{};
    for (const Feature& feature : features) {
        Node& button = feature.button->node();
        // Index 1 is the left column, 0 the right.
        int& row = rows[feature.onLeft];
        PlaceInColumn(button, feature.onLeft, row);
        // A hidden button is placed but leaves its row free: if the second of three is hidden, it
        // and the third both get row 1. One that is being unlocked takes its row before it shows.
        if (button.active() || MenuUnlock::Instance->IsUnlocking(feature.type)) ++row;
    }
    // After three taken rows on the right it gets row 3, at -802.
    PlaceInColumn(*objNoAdsButton, false, rows[false]);
}
