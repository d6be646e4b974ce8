/*
 * Tests saving and loading of the game's data components through files in the fixture's folder. A
 * typical test puts files there or changes fields, calls Boot to start again on that folder, and
 * compares the loaded fields or the files read back as JSON. The cases cover a first start, round
 * trips, older layouts, bad values, unreadable files and disk failures injected through Disk's
 * failOperation. Damage is expected to cost one key or one file rather than the whole save.
 */
#include "engine/core/Files.h"
#include "engine/storage/Disk.h"
#include "features/tasks/TasksAchievements.h"
#include "framework/data/SessionData.h"
#include "support/SavedGameTest.h"

namespace {

class Saves : public SavedGameTest {
protected:
    /// Every save file that exists, by name.
    Json AllFiles() const {
        Json files = Json::object();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            // Leaves out default.es3 by its start, and .corrupt copies and .tmp files by their
            // end.
            if (name.starts_with("data") && name.ends_with(".es3")) files[name] = SaveFile::Read(name);
        }
        return files;
    }
};

TEST_F(Saves, AFreshInstallWritesNothingUntilAskedAndThenEveryKey) {
    Boot();
    EXPECT_TRUE(SessionData::data->first_launch);
    EXPECT_EQ(DataBombs::data->bomb_type_count[BombType::barrel], 5);
    EXPECT_TRUE(AllFiles().empty());

    DataManager::SaveAllData();
    const Json files = AllFiles();
    size_t keys = 0;
    for (const Json& file : files) keys += file.size();
    // Pins the saved format: a new file or field changes these counts, and they have to be raised
    // with it.
    EXPECT_EQ(files.size(), 22u);
    EXPECT_EQ(keys, 166u);
    EXPECT_EQ(files["dataUser.es3"]["helpStatus"].size(), 64u);

    Boot();
    DataManager::SaveAllData();
    EXPECT_FALSE(SessionData::data->first_launch);
    // Loading and saving again must change nothing, so no default may be altered by its own limits
    // on the way in.
    EXPECT_EQ(AllFiles(), files);
    EXPECT_TRUE(log.warnings().empty()) << "every default lies within its own limits";
}

TEST_F(Saves, EveryKindOfValueSurvivesARestart) {
    // Bit 62 is set on top of a smaller odd number, so the value lies far above 2^53 and would
    // lose its last digit if it passed through a double.
    constexpr int64_t date = int64_t{1} << 62 | 639'000'000'000'000'001;
    Boot();
    DataShop::data->daily_artifact_rare = {1, 6, 4};
    DataShop::data->daily_offers_prev = {0, 3};
    DataShop::data->daily_design_type = BombType::rocket;
    DataStat::data->economyInUsedType[EconomyItemName::designs] = EconomyUsed::rv;
    DataTime::data->date_timers[3] = date;
    DataTime::data->days_activity[6] = true;
    DataSettings::data->volume_sound = 0.1f;
    DataUser::data->username = "小明";
    DataManager::SaveAllData();

    Boot();
    EXPECT_EQ(DataShop::data->daily_artifact_rare, (ArtifactItem{1, 6, 4}));
    EXPECT_EQ(DataShop::data->daily_offers_prev, (std::vector{0, 3}));
    EXPECT_EQ(DataShop::data->daily_design_type, BombType::rocket);
    EXPECT_EQ(DataStat::data->economyInUsedType, (std::map{std::pair{EconomyItemName::designs, EconomyUsed::rv}}));
    EXPECT_EQ(DataTime::data->date_timers[3], date);
    EXPECT_TRUE(DataTime::data->days_activity[6]);
    EXPECT_EQ(DataSettings::data->volume_sound, 0.1f);
    EXPECT_EQ(DataUser::data->username, "小明");
}

TEST_F(Saves, ShortArraysArePaddedWithTheirDefaultsAndLongOnesKept) {
    Store("dataBombs.es3", R"({"bomb_type_count": [9], "bomb_upgrades": [1,2,3,4,5,6,7,8,9]})");
    Store("dataRewards.es3", R"({"progress_rewards_state": [[2]]})");
    Boot();
    // Just the first entry comes from the file; the six after it are this list's own defaults,
    // among them the 5 barrels.
    EXPECT_EQ(DataBombs::data->bomb_type_count, (std::vector{9, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(DataBombs::data->bomb_upgrades.size(), 9u);
    const SavedGrid<int>& paths = DataRewards::data->progress_rewards_state;
    // Padding works within a row and for absent rows: the stored row keeps its 2 and ends in its
    // default 1, and the third row, which the file lacks, gives its default 0.
    EXPECT_EQ((std::vector{paths[0][0], paths[0][19], paths[2][19]}), (std::vector{2, 1, 0}));
}

TEST_F(Saves, OldPurchaseCountsAndLootsAreBroughtUpToDate) {
    for (const auto& [stored, expected] : {std::pair{33, 40u}, {45, 45u}}) {
        SaveFile::Store("dataUser.es3", {{"purchases_count", std::vector(stored, 1)}});
        Boot();
        EXPECT_EQ(DataUser::data->purchases_count.size(), expected);
        // Read from the disk with no save in between, so loading itself writes the longer list
        // back.
        EXPECT_EQ(SaveFile::Read("dataUser.es3")["purchases_count"].size(), expected);
    }

    const std::vector loots(32, 1);
    SaveFile::Store("dataGame.es3", {{"main_stage_loots", loots}, {"trials_loots", {7, 7}}, {"bonus_loots", loots}});
    Boot();
    // Thirty-two entries are cut to sixteen here and two are padded to sixteen below, while
    // bonus_loots keeps its thirty-two.
    EXPECT_EQ(DataGame::data->main_stage_loots, Filled(16, 1));
    EXPECT_EQ(DataGame::data->trials_loots, Filled(16, 0).With(0, 7).With(1, 7));
    EXPECT_EQ(DataGame::data->bonus_loots, loots);
}

TEST_F(Saves, AnUnusableKeyTakesItsDefaultAndTheOthersAreKept) {
    const struct {
        const char *file, *key, *value;
    } cases[] = {
        {"dataProgress.es3", "world_id", "9"},
        {"dataProgress.es3", "lvl_id", "1.5"},
        {"dataProgress.es3", "stage_new", "0"},
        {"dataProgress.es3", "level_total_done", "2147483647"},
        {"dataProgress.es3", "lvls_done", "[[1], 2]"},
        {"dataBombs.es3", "bomb_type_count", "[5000000]"},
        {"dataCurrency.es3", "currencies", "[1, null]"},
        {"dataCurrency.es3", "currencies", "[1, 1e300]"},
        {"dataCurrency.es3", "currencies", "[1, 1, 1, 1e12]"},
        {"dataCurrency.es3", "currencies", "[1, 1, 1, 8000000]"},
        {"dataShop.es3", "ads_coins_count", "4"},
        {"dataShop.es3", "keys_super_case", "8000000"},
        {"dataRewards.es3", "patrol_quick_remaining", "8000000"},
        {"dataGame.es3", "health_scale", "0"},
        {"dataTournaments.es3", "rank", "8"},
        {"dataTournaments.es3", "weeks_synced", "-2000000000"},
        {"dataShop.es3", "daily_offers_ids", "[0, 99]"},
        {"dataShop.es3", "daily_design_type", "7"},
        {"dataShop.es3", "daily_artifact_rare", R"({"state": -1, "id": 1, "count": 1})"},
        {"dataArtifacts.es3", "equipped_info", R"([{"state": 0, "id": 7, "count": 1}])"},
        {"dataFortune.es3", "spin_best", "10"},
        {"dataFortune.es3", "best_artifact", "3"},
        {"dataOffers.es3", "offer_timer_id", "[2]"},
        {"dataRewards.es3", "expNewUserLvl", "0"},
        {"dataStat.es3", "economyIn", R"({"13": 1})"},
        {"dataTime.es3", "days_prev", "-1"},
        {"dataTime.es3", "date_timers", "[9223372036854775807]"},
        {"dataUser.es3", "user_level", R"("3")"},
    };
    Boot();
    // These 3s give the other keys something to lose: were a bad key to reset its whole file, the
    // comparison with sound would fail for progress, tournaments and shop.
    DataProgress::data->game_failed = DataTournaments::data->score = DataShop::data->keys_epic_case = 3;
    DataManager::SaveAllData();
    const Json sound = AllFiles();

    // A key listed here must hold its default in sound, because the file is expected to come back
    // equal to it. One bad entry costs the entire key: in [1, null] the good 1 is dropped too.
    for (const auto& [file, key, value] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", key, value));
        Json damaged = sound[file];
        damaged[key] = Json::parse(value);
        SaveFile::Store(file, damaged);
        const LogRecorder ownLog;
        Boot();
        DataManager::SaveAllData();
        EXPECT_EQ(SaveFile::Read(file), sound[file]);
        EXPECT_TRUE(ownLog.Has(key));
    }
}

TEST_F(Saves, PlainTextIsCompressedAndAnUnreadableFileSetAside) {
    folder.Write("dataAds.es3", R"({"total_ads": 12})");
    folder.Write("dataShop.es3", "garbage");
    Boot();
    // Plain JSON draws one warning and is then read; the unreadable file draws a second and goes
    // on with defaults.
    EXPECT_EQ(log.warnings(),
              (std::vector<std::string>{"File cannot be cached. dataAds.es3", "File cannot be cached. dataShop.es3",
                                        "File is still corrupted. Use default values. dataShop.es3"}));
    EXPECT_EQ(SaveFile::Read("dataAds.es3")["total_ads"], 12);
    EXPECT_EQ(SaveFile::Read("dataShop.es3")["ads_gems_count"], 2);
    EXPECT_EQ(ReadFile(folder.path() / "dataShop.es3.corrupt"), "garbage");
}

TEST_F(Saves, ASaveAllGoesOnAfterAFailedFile) {
    Boot();
    int operations = 0;
    // Fails the tenth operation alone. The counter runs on past ten, so the second save meets no
    // failure.
    Disk::Instance->failOperation = [&] { return ++operations == 10; };
    EXPECT_FALSE(DataManager::SaveAllData());
    EXPECT_EQ(AllFiles().size(), 21u);
    EXPECT_TRUE(DataManager::SaveAllData());
    EXPECT_EQ(AllFiles().size(), 22u);
}

TEST_F(Saves, AFullDiskAtAnyOperationOfASaveAllLeavesEachFileOldOrNew) {
    Boot();
    DataManager::SaveAllData();
    const Json old = AllFiles();
    const auto change = [] {
        DataProgress::data->level_total_done = 7;
        DataCurrency::data->currencies[GameCurrencyType::coins] = 900;
        DataUser::data->username = "Ada";
        DataSettings::data->volume_sound = 0.25f;
        DataBombs::data->bomb_type_count[BombType::barrel] = 2;
    };
    // Puts the same starting point back for each round: old files on the disk, new values in
    // memory only.
    const auto restartChanged = [&] {
        for (const auto& [name, image] : old.items()) SaveFile::Store(name, image);
        Boot();
        change();
    };
    restartChanged();
    DataManager::SaveAllData();
    const Json now = AllFiles();

    bool whole = false;
    // Moves the failure one operation further in each round until it lies beyond the last one,
    // when the save succeeds and the loop ends.
    for (int failing = 1; !whole; ++failing) {
        SCOPED_TRACE(failing);
        restartChanged();
        int operations = 0;
        Disk::Instance->failOperation = [&] { return ++operations == failing; };
        const LogRecorder ownLog;
        whole = DataManager::SaveAllData();
        EXPECT_EQ(ownLog.warnings().size(), whole ? 0u : 1u);
        const Json files = AllFiles();
        for (const auto& [name, image] : files.items()) EXPECT_TRUE(image == old[name] || image == now[name]) << name;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_NE(entry.path().extension(), ".tmp");
        }
        // Must go before the next round: the hook refers to this round's operations counter and
        // would also hit the files that restartChanged restores.
        Disk::Instance->failOperation = nullptr;
        // A failed save must leave its changes pending, so that a second attempt completes them.
        EXPECT_TRUE(DataManager::SaveAllData());
        EXPECT_EQ(AllFiles(), now);
    }
}

TEST_F(Saves, DeleteDataOverwritesEveryFileAndASecondComponentGivesWay) {
    Store("dataAds.es3", R"({"total_ads": 12})");
    Ref<DataAds> second;
    {
        const BuildScope scope;
        DataManager::Build(Node::Create("Data"));
        // Both the flag and the second DataAds are in place before the scope closes; the checks
        // below see the result afterwards.
        SessionData::data->DeleteData = true;
        second = DataManager::Instance->node().AddChild("Second").Add<DataAds>();
    }
    EXPECT_FALSE(second);
    EXPECT_FALSE(SessionData::data->DeleteData);
    EXPECT_EQ(AllFiles().size(), 22u);
    EXPECT_EQ(SaveFile::Read("dataAds.es3")["total_ads"], 0);
}

}  // namespace

TEST_F(Saves, EveryDamagedCopyIsKeptUpToABoundAndTheNewestTakesTheLastPlace) {
    // Two more than the bound: the last place is taken by copies max, max + 1 and max + 2 in turn
    // and keeps the newest, while the earlier places keep their first copy.
    for (int copy = 1; copy <= Disk::maxAsideCopies + 2; ++copy) {
        folder.Write("dataShop.es3", fmt::format("garbage {}", copy));
        Boot();
    }
    const auto aside = [&](const std::string& suffix) { return ReadFile(folder.path() / ("dataShop.es3" + suffix)); };
    EXPECT_EQ(aside(".corrupt"), "garbage 1");
    EXPECT_EQ(aside(".corrupt.2"), "garbage 2");
    EXPECT_EQ(aside(fmt::format(".corrupt.{}", Disk::maxAsideCopies - 1)),
              fmt::format("garbage {}", Disk::maxAsideCopies - 1));
    EXPECT_EQ(aside(fmt::format(".corrupt.{}", Disk::maxAsideCopies)),
              fmt::format("garbage {}", Disk::maxAsideCopies + 2));
    EXPECT_EQ(aside(fmt::format(".corrupt.{}", Disk::maxAsideCopies + 1)), std::nullopt);
}

TEST_F(Saves, AnAchievementCountedFarBeyondItsStepIsTakenDownToWhatPlayCanReach) {
    const SavedGrid<double> counts = Filled(3, Filled(32, 8'000'000.0));
    SaveFile::Store("dataTasks.es3", {{"tasks_type_value", counts}, {"tasks_achievements_passed", Filled(32, 3.0)}});
    Boot();
    const SavedGrid<double>& loaded = DataTasks::data->tasks_type_value;
    EXPECT_EQ(loaded[0][0], 8'000'000) << "a daily task is only ready";
    // 8,000,000 is lowered to 2 * 13 = 26 here and to 1000 * 13 = 13,000 below, so the limit
    // depends on the achievement.
    EXPECT_EQ(loaded[2][TasksAchievements::login], 2 * 13);
    EXPECT_EQ(loaded[2][TasksAchievements::throw_explosive], 1000 * 13);
    EXPECT_TRUE(log.Has("beyond any play"));
}
