/*
 * Spins the fortune wheel through its screen and checks which slices are won, how keys are spent
 * and bought, and when the prizes change. The fixture opens the wheel before each test body, and
 * Spin makes one full turn with its popup closed. The tests steer the outcome by writing to
 * DataFortune, whose rewards_state marks the slices already won.
 */
#include "features/fortune/FortuneManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "features/fortune/MenuFortune.h"
#include "features/fortune/MenuFortuneWheel.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"

#include <gtest/gtest.h>

namespace {

struct FortuneTest : testing::Test {
    // The members are built before this body runs, so the driver is ready here although it is
    // declared further down.
    FortuneTest() { driver.Tap("MenuHome/fortune_wheel"); }

    /// Returns the slice that the wheel stops on.
    int Spin() {
        driver.Tap("MenuFortune/Spin");
        driver.CloseRewards();
        return MenuFortune::Instance->wheel().TopSlice();
    }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(FortuneTest, TenSpinsWinEachSliceOnceAndTheBestAtItsTurn) {
    // Nine keys pay for ten spins, because one spin costs no key; the count must end at exactly 0.
    DataFortune::data->spin_keys = 9;
    for (int spin = 0; spin < 10; ++spin) {
        // The state before the spin is kept to show that the slice was still open and that the
        // spin changed its flag and no other.
        SavedArray<bool> expected = DataFortune::data->rewards_state;
        const int slice = Spin();
        EXPECT_FALSE(expected[slice]);
        expected[slice] = true;
        EXPECT_EQ(DataFortune::data->rewards_state, expected);
        // Slice 0 has to come on the second spin, and on no other.
        EXPECT_EQ(slice == 0, spin == 1);
    }
    EXPECT_EQ(DataFortune::data->spin_keys, 0);
    EXPECT_FALSE(FortuneManager::AnySpinReady());
    driver.StayAway(std::chrono::hours(24));
    EXPECT_TRUE(driver.CanTap("MenuFortune/Spin"));
}

// The prizes on show are those of the day the screen was opened, until it is opened again.
TEST_F(FortuneTest, ANewDayUnderTheOpenWheelKeepsItsPrizesUntilItOpensAgain) {
    // The texts of all the labels on the wheel serve as a fingerprint of its prizes.
    const auto prizes = [] {
        std::vector<std::string> texts;
        for (const Label* label : MenuFortune::Instance->wheel().node().GetAllInChildren<Label>()) {
            texts.push_back(label->text());
        }
        return texts;
    };
    Spin();
    const std::vector<std::string> before = prizes();
    driver.StayAway(std::chrono::hours(24));
    ++DataFortune::data->rewards_offset;  // Today's prizes are sure to differ from those on show.
    MenuFortune::Instance->RefreshMenu();
    EXPECT_EQ(prizes(), before);
    driver.Tap("MenuFortune/Close");
    driver.Run(0.5f);
    driver.Tap("MenuHome/fortune_wheel");
    EXPECT_NE(prizes(), before);
}

TEST_F(FortuneTest, BoughtKeysAreSavedWithTheirPrice) {
    // Uses up the spin that needs no key, so that the next tap on Spin leads to the purchase
    // popup.
    Spin();
    // Read before the price is granted: adding the price and then spending it must bring the
    // balance back to this value. The bought keys are not spent, so all 3 remain after the kill.
    const double gems = CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems);
    RewardBundle().Gems(FortuneManager::FortuneKeyPrice).Grant();
    driver.Tap("MenuFortune/Spin");
    driver.Tap("MenuBuyPopup/Buy");
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataFortune::data->spin_keys, 3);
    EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems), gems);
}

TEST_F(FortuneTest, TheCoinsPlusLeavesTheWheelOpen) {
    driver.StayAway(std::chrono::hours(24));
    driver.Tap("MenuCurrency/Coins/Plus");
    EXPECT_TRUE(MenuFortune::Instance->IsShow());
}

TEST_F(FortuneTest, TheLastOpenSliceIsWonWhateverTheSaveSays) {
    // Nine of the ten slices are marked as won, which leaves slice 0 as the one possible result,
    // whatever turn it would normally wait for.
    DataFortune::data->rewards_state = Filled(10, true).With(0, false);
    DataFortune::data->spin_keys = 1;
    EXPECT_EQ(Spin(), 0);
}

}  // namespace
