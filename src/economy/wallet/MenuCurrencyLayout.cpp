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
    objSpacer = row.Box("Spacer");
    Widget level = row.Box("Level").Height(104);
    Counter& exp = counters[int(GameCurrencyType::exp)];
    exp.object = level;
    level.Bar(Role::info, 52).Sides(60, 0).Bind(slider_user_lvl, exp.text)["Text"].Fill({36, 0, 10, 0});
    exp.text->style.fit = TextFit::shrink;
    exp.text->style.minSize = 18;
    text_user_lvl = level.LevelStar().Left(-10);

    auto add = [&](GameCurrencyType type, const char* name, const char* icon, ShopFocusType section) {
        Widget counter = row.Counter(name, icon, [this, section] { SelectAdd(section); });
        counter.As<Label>().style.fit = TextFit::shrink;
        counter.As<Label>().style.minSize = 22;
        counters[int(type)] = {counter, counter["Plus"], counter};
    };
    add(GameCurrencyType::coins, "Coins", "coin", ShopFocusType::coins);
    add(GameCurrencyType::gems, "Gems", "gem", ShopFocusType::gems);
    add(GameCurrencyType::skipits, "Skipits", "ticket", ShopFocusType::skipits);
}

void MenuCurrency::FitCounters(bool inLevel) {
    for (const Counter& counter : counters) {
        if (!counter.addButton) continue;
        const Widget pill(*counter.object);
        inLevel ? pill.Width(260) : pill.Wide();
        Widget(counter.text->node()).Sides(76, counter.addButton->active() ? 72 : 20);
    }
}
