/*
 * Checks how texts, the chosen language and dates are resolved. Each test runs on a temporary
 * folder with a complete English set and a German one that lacks the shop term, and starts the
 * localization under a given system locale.
 */
#include "engine/locale/Localization.h"

#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "playtest/LogRecorder.h"
#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        for (const char* code : {"en", "de"}) create_directory(folder.path() / code);
        folder.Write("en/a.json", R"({"play": "Play"})");
        folder.Write("en/b.json", R"({"shop": "Shop"})");
        folder.Write("de/a.json", R"({"play": "Spielen"})");
    }
    ~LocalizationTest() override { unsetenv("LC_ALL"); }

    Localization& StartUnder(const char* systemLocale) {
        // The locale has to be set before the object is built, since it is read at the start.
        // Building it again in the same optional acts as a restart, while the preferences live on.
        setenv("LC_ALL", systemLocale, 1);
        return localization.emplace(folder.path());
    }

    TempFolder folder;
    Disk disk{folder.path(), false};
    Preferences preferences;
    std::optional<Localization> localization;
};

TEST_F(LocalizationTest, AMissingTermFallsBackAndIsLoggedOnce) {
    const LogRecorder log;
    // A number where a text belongs makes the file worth a log entry, and the term then falls back
    // to English. A term that English lacks too comes back as its own key.
    folder.Write("de/b.json", R"({"shop": 5})");
    StartUnder("de_AT.UTF-8");
    EXPECT_TRUE(log.Has("b.json"));
    EXPECT_EQ(Tr("play"), "Spielen");
    EXPECT_EQ(Tr("shop"), "Shop");
    EXPECT_EQ(Tr("nothing"), "nothing");
    EXPECT_EQ(Tr("shop"), "Shop");
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{"No text for 'shop' in de", "No text for 'nothing' in de"}));
}

TEST_F(LocalizationTest, TheChoiceOutlivesARestartAndBeatsTheSystem) {
    EXPECT_EQ(StartUnder("fr_FR").currentLanguage(), "en") << "French has no texts here";
    localization->SetLanguage("en");
    // This is not a language code, so the stored choice stays en.
    localization->SetLanguage("../de");
    EXPECT_EQ(StartUnder("de_DE").currentLanguage(), "en");
    EXPECT_EQ(Localization::LanguageOfLocale("zh_HK.UTF-8"), "zh-TW");
    EXPECT_EQ(Localization::LanguageOfLocale("C.UTF-8"), "");
}

TEST_F(LocalizationTest, DatesFollowTheLanguage) {
    StartUnder("C");
    // Japanese has no folder in this fixture, yet its date format applies.
    for (const auto& [code, text] : {std::pair{"en", "05 Mar 2027"}, {"de", "05 März 2027"}, {"ja", "2027年3月05日"}}) {
        localization->SetLanguage(code);
        EXPECT_EQ(localization->FormatDate(std::chrono::year{2027} / 3 / 5), text);
    }
}

}  // namespace
