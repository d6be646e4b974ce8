/*
 * Tests the one-time copy of progress from the old single save, default.es3, into the data
 * components. The sync_data preference records how far this has come, and the tests see it at 1 or
 * 2. Each test prepares an old file, starts the game on it one or more times, and reads that
 * number or the loaded fields.
 */
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "support/SavedGameTest.h"

namespace {

class LegacyMigration : public SavedGameTest {
protected:
    static int stage() { return Preferences::Instance->GetInt("sync_data"); }
    static double coins() { return DataCurrency::data->currencies[GameCurrencyType::coins]; }

    static constexpr std::string_view veteran = R"({"cur_lvl_done": 7, "coins": 1200, "gems": 35, "wrenches": [8, 9],
        "upgrade_bombs": [2, 0, 5, 1, 3], "super_bomb_count": 4, "double_reward": true, "cur_skin": [3, 1]})";
};

TEST_F(LegacyMigration, CopiesTheOldProgressOnce) {
    Store("default.es3", veteran);
    Boot();
    EXPECT_EQ(stage(), 2);
    const Json legacy = SaveFile::Read("default.es3");
    EXPECT_EQ(legacy["cur_skin"], Json(std::vector(6, 0)));
    EXPECT_EQ(legacy["coins"], 1200);
    EXPECT_FALSE(legacy.contains("stars"));

    Store("default.es3", R"({"cur_lvl_done": 50, "coins": 1})");
    Boot();
    // The second file's single coin is ignored. These values come from what the first start saved,
    // which shows that the copy was stored and not just held in memory.
    EXPECT_EQ(coins(), 1200);
    EXPECT_EQ(DataCurrency::data->currencies[GameCurrencyType::gems], 35);
    EXPECT_EQ(DataProgress::data->stage_total_done, 7);
    EXPECT_EQ(DataProgress::data->level_total_done, 4);
    EXPECT_EQ(DataBombs::data->bomb_upgrades, (std::vector{2, 0, 5, 1, 3, 0, 5}));
    EXPECT_EQ(DataBombs::data->bomb_type_count[BombType::barrel], 4);
    EXPECT_EQ(DataUser::data->purchases_count[32], 1);
    EXPECT_EQ(DataArmory::data->designs, (std::vector<double>{8, 9, 0, 0, 0, 0, 0}));
}

TEST_F(LegacyMigration, WithoutProgressCopiesNothingAndTakesTwoStarts) {
    Store("default.es3", R"({"coins": 500})");
    for (int expected : {1, 2}) {
        Boot();
        EXPECT_EQ(stage(), expected);
        EXPECT_EQ(coins(), 0);
        EXPECT_FALSE(Exists("dataCurrency.es3"));
    }
}

TEST_F(LegacyMigration, LostPreferencesDoNotCopyItOverAPlayerWhoPlayedOn) {
    Store("default.es3", veteran);
    Boot();
    DataProgress::data->level_total_done = 9;
    DataCurrency::data->currencies[GameCurrencyType::coins] = 40;
    DataManager::SaveAllData();
    std::filesystem::remove(folder.path() / Preferences::fileName);

    Boot();
    // The old file still offers 1200 coins, so the newer saves must win over it when the
    // preference is gone.
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(DataProgress::data->level_total_done, 9);
    EXPECT_EQ(stage(), 1);
}

TEST_F(LegacyMigration, AKillAtAnyMomentLosesNothing) {
    bool killed = true;
    // Each round lets three more operations through, 0, 3, 6 and so on, and the loop ends once the
    // whole copy fits within that number.
    for (int lastOperation = 0; killed; lastOperation += 3) {
        std::filesystem::remove_all(folder.path());
        RestartEngine();
        Store("default.es3", veteran);
        int operations = 0;
        // Past the limit each operation fails, as if the process had died there. Set after Store,
        // so preparing the old file does not count.
        Disk::Instance->failOperation = [&] { return killed = ++operations > lastOperation; };
        DataManager::Build(Node::Create("Data"));

        Boot();
        ASSERT_EQ(coins(), 1200) << lastOperation;
        ASSERT_EQ(DataUser::data->purchases_count[IAPTypes::rewarddouble], 1) << lastOperation;
    }
}

}  // namespace
