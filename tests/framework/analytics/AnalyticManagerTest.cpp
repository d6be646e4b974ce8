/*
 * Checks what AnalyticManager reports to the publisher's service, by putting a Recorder in its
 * place and comparing the lines it collects. Income and spending are gathered in batches and sent
 * when the active placement changes, while level events are reported straight away. The Recorder
 * replaces the service of the game that is running, so after a restart it has to be installed
 * again.
 */
#include "framework/analytics/AnalyticManager.h"

#include "framework/data/DataProgress.h"
#include "framework/data/DataStat.h"
#include "framework/data/SessionData.h"
#include "playtest/Driver.h"
#include "publisher/facade/PublisherSdk.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Turns each call into one line of text, so that content and order can be compared in one step.
struct Recorder : Ostrel::IAnalyticsService {
    /// Takes the place of the running game's service.
    static Lines& Install() {
        auto recorder = std::make_unique<Recorder>();
        // Taken before the move. Moving the pointer leaves the object where it is, so the
        // reference holds for as long as the SDK keeps this recorder.
        Lines& lines = recorder->lines;
        PublisherSdk::Instance->analytics = std::move(recorder);
        return lines;
    }

    void OnGameStarted(std::string_view level, const EventProperties&) override { lines.emplace_back(level); }
    void OnGameFinished(bool won, float score, const EventProperties&) override {
        lines.push_back(fmt::format("{} {}", won, score));
    }
    void OnItemTransaction(const ItemTransactionParameters& p) override {
        // The unit cost is dereferenced, so it must be set. The cast to float keeps the printed
        // number short, and an empty currency leaves two spaces in the line.
        lines.push_back(fmt::format("{} {} {} {} at {} {} on {}", EnumName(p.transactionType), p.nbUnits,
                                    EnumName(p.item.itemType), p.item.itemName, float(*p.unitCost), p.currencyUsed,
                                    p.placement));
    }

    Lines lines;
};

TEST(AnalyticManager, BatchesPerItemAndWayOfPayingUntilThePlacementChanges) {
    Driver driver;
    driver.Step(2);
    const Lines& lines = Recorder::Install();
    AnalyticManager& analytics = *AnalyticManager::Instance;
    AnalyticManager::SetActivePlacement(PlacementType::Shop);
    analytics.AddEconomyIncomes(EconomyItemName::coins, 100, EconomyUsed::gems, 20);
    analytics.AddEconomySpends(EconomyItemName::gems, 20);
    analytics.AddEconomyIncomes(EconomyItemName::coins, 50, EconomyUsed::gems, 10);
    analytics.AddEconomySpends(EconomyItemName::gems, 10);
    // Nothing may be sent while the placement stays the same.
    EXPECT_EQ(lines, Lines{});
    // The same item with another way of paying starts a batch of its own.
    analytics.AddEconomyIncomes(EconomyItemName::coins, 2.5, EconomyUsed::rv, 1);
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    AnalyticManager::SetActivePlacement(PlacementType::Shop);
    // The coins bought with gems add up to 150 for 30 gems, so one costs 30 / 150 = 0.2. The 2.5
    // coins are reported as 2 units, but their price comes from the uncut amount: 1 / 2.5 = 0.4.
    // Going back to Shop adds no line, because nothing was gathered at Home.
    EXPECT_EQ(lines, (Lines{"In 150 soft_currency coins at 0.2 gems on Shop", "Out 30 hard_currency gems at 1  on Shop",
                            "In 2 soft_currency coins at 0.4 rv on Shop"}));
}

TEST(AnalyticManager, ASavedBatchKeepsItsPlacementAcrossARestart) {
    Driver driver;
    AnalyticManager::SetActivePlacement(PlacementType::Talents);
    AnalyticManager::Instance->AddEconomySpends(EconomyItemName::coins, 40);
    // Writes the unsent batch to the save, since the killed game gets no chance to send it.
    DataStat::data->Save();
    driver.Restart(Driver::Exit::killed);
    const Lines& lines = Recorder::Install();
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    ASSERT_EQ(lines.size(), 1u);
    // The batch must name the placement where the coins were spent, not the new one that caused
    // the sending.
    EXPECT_TRUE(lines[0].ends_with("coins at 1  on Talents"));
}

TEST(AnalyticManager, ReportsLevelsAndCountsOnlyMainWins) {
    Driver driver;
    const Lines& lines = Recorder::Install();
    DataProgress::data->level_total_done = 6;
    SessionData::data->TotalHealth = 200;
    // Damage is reported as a share of total health: 50 of 200 gives the 25 in the lines below.
    SessionData::data->DamageReceived = 50;
    AnalyticManager::Instance->LevelStart();
    AnalyticManager::Instance->LevelFinished(false);
    AnalyticManager::Instance->LevelFinished(true);
    SessionData::data->ActiveGameMode = GameMode::Bonus;
    AnalyticManager::Instance->LevelFinished(true);
    EXPECT_EQ(lines, (Lines{"00006", "false 25", "true 25", "true 25"}));
    // Three finished levels are reported, but the lost one and the bonus win do not count, which
    // leaves one success.
    EXPECT_EQ(DataStat::data->lvl_success, 1);
}

}  // namespace
