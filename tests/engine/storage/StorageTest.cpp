/*
 * Tests that saves and preferences survive failed writes, damaged files and restarts. Files are
 * written through the game's own code or planted raw in a test folder, then read back; restarting
 * the engine makes the preferences come from disk again.
 */
#include "engine/core/Files.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "support/SavedGameTest.h"

#include <thread>

using Storage = SavedGameTest;

TEST_F(Storage, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    Store("a.es3", R"({"n": 1})");
    int failing = 1;
    // Each pass lets one disk operation fail, the first, then the second and so on, until a save
    // gets through because it needs fewer. Only that one fails, so the reads in between still
    // work.
    for (;; ++failing) {
        int operations = 0;
        Disk::Instance->failOperation = [&] { return ++operations == failing; };
        if (SaveFile::Store("a.es3", {{"n", 2}})) break;
        EXPECT_EQ(SaveFile::Read("a.es3")["n"], 1);
        EXPECT_FALSE(Exists("a.es3.tmp"));
        EXPECT_EQ(log.warnings().size(), size_t(failing));
    }
    EXPECT_GT(failing, 3);
    EXPECT_EQ(SaveFile::Read("a.es3")["n"], 2);
}

TEST_F(Storage, RefusesWhatIsNotOneModestObjectUnderGzip) {
    Store("good.es3", R"({"text": "größer"})");
    const std::string good = *ReadFile(folder.path() / "good.es3");
    EXPECT_TRUE(good.starts_with("\x1f\x8b"));
    EXPECT_EQ(SaveFile::Read("good.es3")["text"], "größer");
    EXPECT_EQ(SaveFile::Read("missing.es3"), Json::object());

    folder.Write("empty", "");
    // Three bytes less cut into the checksum and length that end a gzip file.
    folder.Write("cut", good.substr(0, good.size() - 3));
    Store("list", "[1]");
    Store("deep", "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}");
    // One repeated letter packs down to very little, so the limit has to hold for the unpacked
    // size.
    SaveFile::Store("swollen", {{"a", std::string(2 * Disk::maxFileBytes, 'x')}});
    for (const char* name : {"empty", "cut", "list", "deep", "swollen"}) {
        EXPECT_THROW(SaveFile::Read(name), std::runtime_error) << name;
    }
}

TEST_F(Storage, PreferencesFromTwoThreadsSurviveARestart) {
    const auto setMany = [](const std::string& prefix) {
        for (int i = 0; i < 50; ++i) Preferences::Instance->SetInt(prefix + std::to_string(i), i);
    };
    std::thread other(setMany, "b");
    setMany("a");
    other.join();
    Preferences::Instance->SetFloat("whole", 2);
    Preferences::Instance->SetString("text", "é");
    Preferences::Instance->DeleteKey("a7");

    RestartEngine();
    const Preferences& preferences = *Preferences::Instance;
    // Both threads' last values count: 49 + 49. One lost to the other would give the default
    // instead.
    EXPECT_EQ(preferences.GetInt("a49") + preferences.GetInt("b49"), 98);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_EQ(preferences.GetString("text"), "é");
    EXPECT_EQ(preferences.GetInt("text", -1), -1);
    EXPECT_FALSE(preferences.HasKey("a7"));
}

TEST_F(Storage, DamagedPreferencesLoseAsLittleAsPossible) {
    // The huge number does not fit an int of 32 bits. It is dropped alone, whereas the broken file
    // further down is lost whole and set aside.
    folder.Write(Preferences::fileName, R"({"good": 3, "huge": 99999999999, "list": []})");
    RestartEngine();
    EXPECT_EQ(Preferences::Instance->GetInt("good"), 3);
    EXPECT_FALSE(Preferences::Instance->HasKey("huge"));

    folder.Write(Preferences::fileName, R"({"good": )");
    RestartEngine();
    EXPECT_FALSE(Preferences::Instance->HasKey("good"));
    EXPECT_TRUE(Exists("preferences.json.corrupt"));
}
