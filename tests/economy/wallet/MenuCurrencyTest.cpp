/*
 * Checks what the currency bar shows and which of its buttons take taps in each mode, and how it
 * words and animates its counters. The tests open a menu through its singleton, run half a second
 * of frames, then look at the node tree or ask the driver what is on screen and tappable.
 */
#include "economy/wallet/MenuCurrency.h"

#include "economy/wallet/MenuNoCurrency.h"
#include "engine/locale/Localization.h"
#include "framework/data/DataUser.h"
#include "framework/data/UnlockType.h"
#include "support/OfflineGameTest.h"
#include "ui/kit/Motion.h"

namespace {

class CurrencyBar : public OfflineGameTest {
protected:
    /// Whether the bar's first node of that name, and all above it, are on.
    static bool Shown(std::string_view name) {
        // A lambda cannot name itself, so it receives itself as the first argument. It looks at a
        // node before its children, so the first match in tree order wins even if that one is
        // hidden and a later one of the same name is not.
        const auto find = [&](auto& self, Node& node) -> Node* {
            if (node.name() == name) return &node;
            for (Node* child : node.children())
                if (Node* found = self(self, *child)) return found;
            return nullptr;
        };
        const Node* found = find(find, MenuCurrency::Instance->node());
        return found && found->activeInScene();
    }
};

TEST_F(CurrencyBar, TheFirstPlusStaysInEveryModeAndTheOthersFollowTheModeAndTheShop) {
    struct Case {
        CurrencyShowType mode;
        bool shopUnlocked, coins, gems, gemsPlus;
    };
    using enum CurrencyShowType;
    // The gems' plus needs both an unlocked shop and a fitting mode: menu and talents offer it,
    // while menu_popup and game_loots show the gems without it, and game hides the gems
    // altogether.
    for (const Case& c : {Case{menu, false, true, true, false},
                          {menu, true, true, true, true},
                          {talents, true, true, true, true},
                          {menu_popup, true, true, true, false},
                          {game, true, true, false, false},
                          {game_loots, true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.mode) << (c.shopUnlocked ? ", shop open" : ""));
        DataUser::data->unlockStatus[UnlockType::nav_shop] = c.shopUnlocked;
        MenuCurrency::Instance->ShowMenu(c.mode);
        driver.Run(0.5f);
        EXPECT_EQ(Shown("Coins"), c.coins);
        EXPECT_EQ(Shown("Gems"), c.gems);
        EXPECT_EQ(driver.CanTap("MenuCurrency/Gems/Plus"), c.gemsPlus);
        // Being visible and taking taps are separate: in game mode the first plus is still shown,
        // yet the coins' plus cannot be tapped.
        EXPECT_TRUE(Shown("Plus"));
        EXPECT_EQ(driver.CanTap("MenuCurrency/Coins/Plus"), c.mode != game) << "a level's bar takes no taps";
    }
}

TEST_F(CurrencyBar, TheLevelLabelAndTheShortfallSayItInWords) {
    DataUser::data->user_level = 11;
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    driver.Run(0.5f);
    // The level is stored from zero, so 11 reads as 12.
    EXPECT_TRUE(driver.Shows(Tr("menu_user_lvl") + " 12"));

    MenuNoCurrency::Instance->ShowMenu(SpendCurrencyType::shop, 119.5, {});
    driver.Run(0.5f);
    // The angle brackets belong to the text sought, so the number has to fill the space between
    // them, with its fraction kept.
    EXPECT_TRUE(driver.Shows(">119.5<"));
}

TEST_F(CurrencyBar, EveryRedrawSwellsAShownCounterEvenWithoutAChange) {
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    driver.Run(0.5f);
    for (const GameCurrencyType type : {GameCurrencyType::coins, GameCurrencyType::exp}) {
        const Motion* bump = nullptr;
        for (const Motion* motion : MenuCurrency::Instance->node().GetAllInChildren<Motion>()) {
            // The exp counter sits under a node named after the level, not after the currency.
            const std::string_view counter = type == GameCurrencyType::exp ? "Level" : "Coins";
            if (motion->kind == Motion::bump && motion->node().path().find(counter) != std::string::npos) bump = motion;
        }
        ASSERT_NE(bump, nullptr);
        const double before = bump->started();
        // Lets the clock move on, so that a bump restarted by the redraw has a strictly later
        // start time than the one noted before. The amount itself stays the same.
        driver.Run(0.5f);
        MenuCurrency::Instance->UpdateCurrency(type);
        EXPECT_GT(bump->started(), before) << EnumName(type);
    }
}

}  // namespace
