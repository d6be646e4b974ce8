/*
 * Drives the settings popup as a player would and checks that each change takes effect and is
 * still there after a restart. A kill shows what was saved at once, a quit what is saved on the
 * way out. The name field, the tester code and the frame rate check have tests of their own, the
 * last without a driver.
 */
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/ProgressItem.h"
#include "ui/settings/MenuSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Adds to what the field already holds, since nothing is selected first; the name and code tests
// below rely on that. Enter hands the text over, and two frames let it take effect.
void EnterText(Driver& driver, std::string_view field, std::string_view text) {
    driver.Tap(field);
    driver.Type(text);
    Input::Instance->FeedKey(Key::enter);
    driver.Step(2);
}

TEST(Settings, ChangesSurviveAClosedPopupAndAQuit) {
    Driver driver({.start = DriverOptions::Start::home, .graphics = true});
    // Remembered because the switch is compared with its opposite, whatever the default is.
    const bool haptic = DataSettings::data->haptic;
    driver.Tap("MenuHome/Settings");
    driver.Tap("MenuSettings/Quality");
    driver.Tap("MenuSettings/Haptic");
    driver.Tap("MenuSettings/Language");
    driver.Tap("Option2");
    driver.Tap("MenuSettings/Close");
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(RenderSettings::Instance->quality, RenderQuality::low);
    EXPECT_NE(Platform::Instance->hapticsEnabled, haptic);
    EXPECT_EQ(Localization::Instance->currentLanguage(), "de");

    driver.Tap("MenuHome/Settings");
    driver.Tap("MenuSettings/Quality");
    // Quits with the popup still open, so the quality must be kept without Close.
    driver.Restart(Driver::Exit::quit);
    EXPECT_EQ(RenderSettings::Instance->quality, RenderQuality::high);

    // Without an interface that draws, the button only ever gives the lower level.
    driver.options.graphics = false;
    driver.Restart(Driver::Exit::quit);
    driver.Tap("MenuHome/Settings");
    // Pressed twice, because a button that merely switched between two levels would be back at
    // high after one of the presses.
    for (int press = 0; press < 2; ++press) {
        driver.Tap("MenuSettings/Quality");
        EXPECT_EQ(RenderSettings::Instance->quality, RenderQuality::low);
    }
}

TEST(Settings, TheChinaEditionHasItsOwnLanguageList) {
    // German is asked for but is not used in this edition, which starts in Chinese instead.
    Driver driver({.start = DriverOptions::Start::home, .scene = {.chinaEdition = true}, .language = "de"});
    EXPECT_EQ(Localization::Instance->currentLanguage(), "zh-CN");
    driver.Tap("MenuHome/Settings");
    driver.Tap("MenuSettings/LanguageChina");
    driver.Tap("Option2");
    EXPECT_EQ(Localization::Instance->currentLanguage(), "en");
    EXPECT_FALSE(driver.CanTap("MenuSettings/Language"));
}

TEST(Settings, TheNameFieldCountsWhileItIsEditedAndShowsWhenItIsFull) {
    Driver driver({.start = DriverOptions::Start::home});
    driver.Tap("MenuHome/Settings");
    driver.Tap("MenuSettings/Name");
    // Selects the name already there so that typing replaces it; otherwise the count would not
    // start from zero.
    Input::Instance->FeedKey(Key::selectAll);
    driver.Step();
    driver.Type("abcdefghij");
    EXPECT_TRUE(driver.Shows("10/19"));
    // 10 + 16 = 26 letters are cut at 19, which leaves a to s.
    driver.Type("klmnopqrstuvwxyz");
    EXPECT_TRUE(driver.Shows("19/19"));
    Input::Instance->FeedKey(Key::enter);
    driver.Step(2);
    EXPECT_EQ(DataUser::data->username, "abcdefghijklmnopqrs");
    EXPECT_FALSE(driver.Shows("19/19"));
}

TEST(Settings, TheNameIsKeptAtOnceAndNeverReadAsMarkup) {
    // The unlocks open the way to the league table, and the one-letter name leaves room for the
    // tag typed after it.
    Driver driver({.start = DriverOptions::Start::home, .prepare = [] {
                       Unlocks::All();
                       DataUser::data->username = "A";
                   }});
    driver.Tap("MenuHome/Settings");
    EnterText(driver, "MenuSettings/Name", "<size=900>");
    // No Close and no orderly quit: Enter alone must have saved the name.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataUser::data->username, "A<size=900>");
    EXPECT_TRUE(MenuSettings::Instance->node().GetInChildren<TextField>()->label->style.literal);

    // The league table is the other place that shows it.
    driver.Tap("MenuHome/tournaments");
    driver.Run(1);
    // Without this count the loop would pass even if no label showed the name.
    int shown = 0;
    for (const Label* label : InterfaceSurvey::Labels()) {
        if (label->text() != DataUser::data->username) continue;
        ++shown;
        EXPECT_TRUE(label->style.literal);
    }
    EXPECT_GT(shown, 0);
}

TEST(Settings, OnlyTheConfiguredCodeOpensTheTesterMode) {
    const TempFolder folder;
    const auto config = folder.path() / "remote.json";
    std::ofstream(config)
        << R"({"Quillmere.SettingsConfig": [{"progressActivation": "open", "creativeActivation": ""}]})";
    Driver driver({.start = DriverOptions::Start::home, .remoteConfig = config});
    driver.Tap("MenuHome/Settings");
    // The field must still be missing before each of the ten taps, so it appears with the tenth
    // and not sooner.
    for (int tap = 0; tap < 10; ++tap) {
        EXPECT_FALSE(driver.CanTap("MenuSettings/Code"));
        driver.Tap("MenuSettings/Tester");
    }
    // Nothing, then a part, then the rest. The empty entry must not match the empty
    // creativeActivation, "op" is not enough, and "op" + "en" completes the configured code. The
    // unlock is checked before each entry, so it can only come from the last.
    for (const char* more : {"", "op", "en"}) {
        EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::fortune_wheel], 0);
        EnterText(driver, "MenuSettings/Code", more);
    }
    // The path behind the hub was drawn at the old stage; it now stands at the one the tester was moved to.
    const auto& path = MenuHomeProgress::Instance->ProgressItems();
    const auto here =
        std::ranges::find(path, ProgressState::active, [](ProgressItem* item) { return item->MyState(); });
    ASSERT_NE(here, path.end());
    // Nine stages are done, so the active one is number 10.
    EXPECT_EQ((*here)->StageNumber(), 10);
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::fortune_wheel], 5);
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::nav_artifacts], 0);
    EXPECT_EQ(DataProgress::data->stage_total_done, 9);
}

TEST(Settings, FourSlowVerdictsAskForLowerQualityAndAGoodOneEndsTheCheck) {
    FrameRateCheck check;
    // Feeds frames of equal length until the check asks for lower quality, ends by itself or 60
    // seconds have passed. The caller tells the first two apart by whether the check is still
    // running.
    const auto secondsToDrop = [&](float framerate) {
        check.Start();
        float seconds = 0;
        while (check.running() && seconds < 60 && !check.Count(1 / framerate)) seconds += 1 / framerate;
        return seconds;
    };
    // 55 frames a second are good enough: the check ends after about 3 seconds without asking for
    // anything.
    EXPECT_NEAR(secondsToDrop(55), 3, 0.1);
    EXPECT_FALSE(check.running());
    // At 40 the request comes after about 9 seconds, and the check goes on running.
    EXPECT_NEAR(secondsToDrop(40), 9, 0.15);
    EXPECT_TRUE(check.running());
}

}  // namespace
