/*
 * Checks how the wallet charges, answers its callers, saves and announces a changing amount. The
 * fixture collects the answers of charges in a list, and a small component collects the amounts on
 * display at each refresh event. Balances are read through the manager and, where the order of
 * saving matters, from the save file too.
 */
#include "economy/wallet/CurrencyManager.h"

#include "economy/wallet/MenuGemsAdd.h"
#include "engine/scene/Node.h"
#include "features/tasks/TasksAchievements.h"
#include "support/OfflineGameTest.h"

namespace {

using enum GameCurrencyType;

class Wallet : public OfflineGameTest {
protected:
    // Reads the file and not the live data, so it shows what has been saved so far.
    static double SavedAmount(GameCurrencyType type) {
        return SaveFile::Read("dataCurrency.es3")["currencies"][int(type)];
    }

    // Bound while the fixture is being constructed, so the base class must have created the
    // manager by then.
    CurrencyManager& wallet = *CurrencyManager::Instance;
    std::vector<bool> answers;
    CurrencyManager::CurrencyCallBack record = [this](bool paid) { answers.push_back(paid); };
};

// The event carries the currency type as a float, which is cast back here. The amount is fetched
// with true as second argument, which gives the value the count-up has reached and not the final
// balance.
struct RefreshRecorder : Component {
    void OnEnabled() override { Listen(this, EventName::CurrencyRefresh, &RefreshRecorder::OnRefresh); }
    void OnRefresh(float type) {
        shown.push_back(CurrencyManager::Instance->GetCurrency(GameCurrencyType(int(type)), true));
    }

    std::vector<double> shown;
};

TEST_F(Wallet, AChargeOfEverythingAnswersBeforeItSaves) {
    DataUser::data->unlockStatus[UnlockType::task_center] = 2;
    wallet.AddCurrency(gems, 40, false, false);
    // Puts 40 on disk first, so that the callback can tell the old saved amount from the 0 written
    // after it returns.
    DataCurrency::data->Save();
    double savedInCallback = 0;
    const auto look = [&](bool) { savedInCallback = SavedAmount(gems); };
    wallet.TryDeductCurrency(gems, 40, look, true, true, SpendCurrencyType::shop);

    EXPECT_EQ(savedInCallback, 40);
    EXPECT_EQ(SavedAmount(gems), 0);
    EXPECT_EQ(SaveFile::Read("dataTasks.es3")["tasks_type_value"][2][int(TasksAchievements::spend_gems)], 40);
    EXPECT_EQ(DataStat::data->economyOut[EconomyItemName::gems], 40);
}

TEST_F(Wallet, AShortfallTakesNothingAndAnswersByItsSpendType) {
    wallet.AddCurrency(gems, 5, false, false);
    wallet.TryDeductCurrency(gems, 6, record, true, true, SpendCurrencyType::shop);
    // A shortfall of type shop gives no answer at this point, while type empty answers false at
    // once. The two answers expected below come from the empty charge and the design charge.
    EXPECT_TRUE(answers.empty());
    wallet.TryDeductCurrency(gems, 6, record, true, true, SpendCurrencyType::empty);
    wallet.TryDeductDesign(BombType::gen, 1, record);
    EXPECT_EQ(answers, (std::vector{false, false}));
    EXPECT_EQ(wallet.GetCurrency(gems), 5);
    EXPECT_EQ(wallet.GetDesign(BombType::gen), 0);
}

TEST_F(Wallet, TheShortfallPopupsCloseAnswersTheChargeThatOpenedItWhateverWasChargedMeanwhile) {
    struct Case {
        SpendCurrencyType opening;
        GameCurrencyType meanwhile;
        SpendCurrencyType meanwhileType;
        std::vector<bool> answers;
    };
    // The zero charge made meanwhile answers true at once. Closing the popup then adds false for
    // an opening charge of type game_revive and nothing for shop, whatever type the later charge
    // had.
    const Case cases[] = {
        {SpendCurrencyType::game_revive, coins, SpendCurrencyType::empty, {true, false}},
        {SpendCurrencyType::shop, gems, SpendCurrencyType::game_revive, {true}},
    };
    for (const auto& [opening, meanwhile, meanwhileType, expected] : cases) {
        answers.clear();
        // One more than the balance makes a shortfall whatever the wallet holds.
        wallet.TryDeductCurrency(gems, 1 + wallet.GetCurrency(gems), record, false, false, opening);
        wallet.TryDeductCurrency(meanwhile, 0, record, false, false, meanwhileType);
        MenuGemsAdd::Instance->HideMenu();
        EXPECT_EQ(answers, expected) << EnumName(opening);
    }
}

TEST_F(Wallet, ACallbackMayStartTheNextCharge) {
    wallet.AddCurrency(coins, 25, false, false);
    // The inner charge hands the manager a new callback while this one still runs. If that
    // destroyed this one, its captured string would be gone; 64 characters are too long for the
    // string's inline buffer, so the comparison would read freed memory.
    const auto again = [this, keepsItOnTheHeap = std::string(64, 'x')](bool) {
        wallet.TryDeductCurrency(coins, 10, record, false, false, SpendCurrencyType::empty);
        answers.push_back(keepsItOnTheHeap == std::string(64, 'x'));
    };
    wallet.TryDeductCurrency(coins, 10, again, false, false, SpendCurrencyType::empty);
    EXPECT_EQ(answers, (std::vector{true, true}));
    EXPECT_EQ(wallet.GetCurrency(coins), 5);
}

TEST_F(Wallet, ACountUpAnnouncesItselfOnceAFrameForAThirdOfASecond) {
    const std::vector<double>& shown = Node::Create("Recorder").Add<RefreshRecorder>().shown;
    wallet.AddCurrency(coins, 100, false, false);
    wallet.DeductCurrency(energy, 1, false);
    driver.Step();
    EXPECT_TRUE(shown.empty());

    wallet.AddCurrency(coins, 200, false, true);
    driver.Run(0.5f);
    // Going from 100 to 300 in a third of a second takes about 20 frames of 10 each, so the first
    // amount is 110. The remaining frames of the half second announce nothing. The assertion also
    // keeps front() and back() off an empty list.
    ASSERT_NEAR(double(shown.size()), 20, 1);
    EXPECT_NEAR(shown.front(), 110, 0.01);
    EXPECT_EQ(shown.back(), 300);
}

}  // namespace
