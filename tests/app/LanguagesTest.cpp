/*
 * Checks the translations twice: as tables, against the English ones, and on the labels of the
 * running game. TextsOf flattens a language's folder into one map for the tests that need no game.
 * The others start a Driver or the Gallery. Where the language is changed, each step builds on the
 * state left by the one before: tour, change, second tour, kill and restart.
 */
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/locale/Localization.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"
#include "ui/home/MenuNavigation.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

/// By "file: term".
std::map<std::string, std::string> TextsOf(std::string_view code) {
    std::map<std::string, std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(Engine::AssetPath("locale") / code)) {
        const Json table = ReadJsonFile(file.path());
        // The file name is part of the key, so a term that stands in two files keeps both of its
        // texts.
        for (const auto& [term, text] : table.items()) texts[file.path().filename().string() + ": " + term] = text;
    }
    return texts;
}

/// What the game replaces or interprets in a text, in any order.
std::multiset<std::string> MarkersAndTags(const std::string& text) {
    // The leftmost match wins, so a sign inside a tag belongs to the tag: "<size=80%>50%" gives
    // "<size=80%>" and "%". Repeats are kept, so losing one of two "%" shows.
    static const std::regex pattern("[%@$&*\n]|<[^>]*>");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

TEST(Languages, EachHasTheEnglishTermsWithTheirMarkersAndTags) {
    const auto english = TextsOf("en");
    for (const Language& language : Localization::languages) {
        auto texts = TextsOf(language.code);
        for (const auto& [term, original] : english) {
            // Taking each term out leaves just those that English lacks for the last loop. An
            // empty text counts as missing.
            const auto found = texts.extract(term);
            if (!found || found.mapped().empty())
                ADD_FAILURE() << language.code << " lacks " << term;
            else
                EXPECT_EQ(MarkersAndTags(found.mapped()), MarkersAndTags(original)) << language.code << '/' << term;
        }
        for (const auto& [term, text] : texts) ADD_FAILURE() << "English lacks " << language.code << '/' << term;
    }
}

TEST(Languages, ThePlayersRankAndTheLevelOfATownNeverShareAWord) {
    for (const Language& language : Localization::languages) {
        const auto texts = TextsOf(language.code);
        const std::string &rank = texts.at("units.json: menu_user_lvl"), &level = texts.at("home.json: Level");
        EXPECT_TRUE(rank.find(level) == std::string::npos && level.find(rank) == std::string::npos) << language.code;
    }
}

/// Goes from the hub through every feature and tab and back, with a `look` at each.
void Tour(Driver& driver, const std::function<void()>& look) {
    using enum UnlockType;
    for (const UnlockType feature :
         {level_chests, daily_rewards, patrol_rewards, task_center, pack_rewards, progress_rewards, ads_rewards,
          fortune_wheel, special_offers, chain_offers, bonus_levels, tournaments}) {
        driver.Tap(fmt::format("MenuHome/{}", EnumName(feature)));
        driver.Run(0.5f);
        look();
        driver.Tap(feature == level_chests ? "Back" : "Close");
    }
    // Home comes last, so the tour ends where it began and the caller can go on tapping in
    // MenuHome.
    for (const auto select :
         {&MenuNavigation::SelectShop, &MenuNavigation::SelectUpgrades, &MenuNavigation::SelectTalents,
          &MenuNavigation::SelectArtifacts, &MenuNavigation::SelectHome}) {
        std::invoke(select, *MenuNavigation::Instance);
        driver.Run(0.6f);
        look();
    }
}

TEST(Languages, AChangeLeavesNoEnglishOnAnyScreenAndIsKept) {
    const auto expectNoEnglish = [] {
        // A word is a letter with at least two small ones after it: "Shop" is caught, "OK" and
        // "x2" are not. Tags are cut out first, or "color" inside one would count. This works
        // because Russian is not written in Latin letters.
        static const std::regex tag("<[^>]*>"), word("[A-Za-z][a-z]{2,}");
        for (const Label* label : InterfaceSurvey::Labels()) {
            if (label->style.literal) continue;  // The names of players.
            EXPECT_FALSE(std::regex_search(std::regex_replace(label->text(), tag, " "), word))
                << label->node().path() << ": " << label->text();
        }
    };
    Driver driver({.start = DriverOptions::Start::home,
                   .prepare = Unlocks::All,
                   .remoteConfig = Engine::AssetPath("config/example.json")});
    // With each screen visited before the change, the second tour can catch a text kept from the
    // first visit.
    Tour(driver, [] {});
    driver.Tap("MenuHome/Settings");
    driver.Tap("MenuSettings/Language");
    driver.Tap("Option6");
    driver.Run(0.5f);
    expectNoEnglish();
    driver.Tap("MenuSettings/Close");
    Tour(driver, expectNoEnglish);

    // A killed game gets no orderly exit, so the choice must have been stored by now.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Localization::Instance->currentLanguage(), "ru");
    expectNoEnglish();
}

TEST(Languages, TheFirstStartSpeaksTheSystemsLanguage) {
    for (const auto& [locale, code] : {std::pair{"pt_BR.UTF-8", "pt"}, {"zh_HK.UTF-8", "zh-TW"}, {"fi_FI", "en"}}) {
        setenv("LC_ALL", locale, true);
        const Driver driver({.language = ""});
        unsetenv("LC_ALL");
        EXPECT_EQ(Localization::Instance->currentLanguage(), code);
    }
}

TEST(Languages, GermanFitsOnEveryPageOfTheGallery) {
    const Gallery::Findings found = Gallery({.language = "de"}).Run();
    // Without pictures there would be no faults to list, and the test would pass on nothing.
    EXPECT_GT(found.pictures, 0);
    for (const auto& faults : {found.missingTexts, found.missingGlyphs, found.overflows, found.errors}) {
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }
}

}  // namespace
