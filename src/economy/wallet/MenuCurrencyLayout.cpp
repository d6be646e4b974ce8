/*
 * Builds the bar as one row, with a spacer, the level and then coins, gems and skipits, and later
 * fits the counters to a mode. Build fills `counters` by currency index and leaves the other
 * entries empty, so code that goes through the array has to test for null.
 */
#include "economy/wallet/MenuCurrency.h"

#include "ui/kit/Kit.h"

void MenuCurrency::Build() {
    Widget bar = MenuCanvas::Overlay(node(), MenuLayer::currency, MenuCanvas::Entrance::fromTop).Box("Bar");
    bar.Height(Theme::topBarHeight).Top();
    const auto shade = [](DrawList& list, const Rect& area) {
        list.Box(area, {.fill = {Theme::shadow, Theme::ink.WithAlpha(0)}});
    };
    img_back_menu = bar.Draw(shade, "Shade").FullWidth();

    Widget row = bar.Box("Counters").Fill({Theme::margin, 0}).AsRow(34);
    // Being first in the row, the spacer pushes the counters to the right when a level mode
    // switches it on.
    objSpacer = row.Box("Spacer");
    Widget level = row.Box("Level").Height(104).Animated(Motion::bump);
    counters[int(GameCurrencyType::exp)].object = level;
    level.Bar(Role::info, 52).Sides(60, 0).Bind(slider_user_lvl, text_user_lvl)["Text"].Fill({36, 0, 10, 0});
    text_user_lvl->style.fit = TextFit::shrink;
    text_user_lvl->style.minSize = 18;
    level.Icon("xp", 104).Left(-10);

    auto add = [&](GameCurrencyType type, const char* name, const char* icon, void (MenuCurrency::*select)()) {
        Widget counter = row.Counter(name, icon, [this, select] { (this->*select)(); });
        counter.As<Label>().style.fit = TextFit::shrink;
        counter.As<Label>().style.minSize = 22;
        // One widget supplies both the node that is shown or hidden and the label that is written.
        counters[int(type)] = {counter, counter};
        addButtons.push_back(counter["Plus"].Add<MenuCurrencyAddButton>());
    };
    add(GameCurrencyType::coins, "Coins", "coin", &MenuCurrency::SelectAddCoins);
    add(GameCurrencyType::gems, "Gems", "gem", &MenuCurrency::SelectAddGems);
    add(GameCurrencyType::skipits, "Skipits", "ticket", &MenuCurrency::SelectAddSkipits);
}

void MenuCurrency::FitCounters(bool inLevel) {
    for (const Counter& counter : counters) {
        const Ref<Node> plus = counter.object ? counter.object->Find("Plus") : nullptr;
        if (!plus) continue;
        const Widget pill(*counter.object);
        inLevel ? pill.Width(260) : pill.Wide();
        // The right side keeps 72 clear for an active plus and 20 without one, so a change of the
        // button's state needs another fitting.
        Widget(counter.text->node()).Sides(76, plus->active() ? 72 : 20);
    }
}
