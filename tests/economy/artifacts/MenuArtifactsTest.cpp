/*
 * Plays the artifacts screen through taps on named nodes and reads the result from labels, from
 * which nodes can be tapped and from the manager's state. Cards open an info window whose Equip
 * button does the equipping, so most steps are a card tap followed by a tap there. The game starts
 * at home with everything unlocked, and artifacts are added straight to the data before the screen
 * is opened.
 */
#include "economy/artifacts/MenuArtifacts.h"

#include "economy/artifacts/MenuArtifactsInfo.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHelp.h"

#include <gtest/gtest.h>

namespace {

class MenuArtifactsTest : public testing::Test {
protected:
    void Tap(const std::string& path) {
        driver.Tap(path);
        // Gives the interface time to settle before the next tap or check.
        driver.Run(0.4f);
    }

    void Equip(const std::string& card) {
        Tap("MenuArtifacts/" + card);
        Tap("MenuArtifactsInfo/Equip");
    }

    /// The cards on show that are tagged as new.
    static int NewTags() {
        return int(
            std::ranges::count(InterfaceSurvey::Labels(), "New", [](const Label* label) { return label->text(); }));
    }

    static void OwnEverything() {
        // Covers four rarities of seven families: i = 10 gives rarity 1, family 3. Two copies of
        // each are added.
        for (int i = 0; i < 28; ++i) ArtifactsManager::AddArtifact(i / 7, i % 7, 2);
    }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(MenuArtifactsTest, TheFirstArtifactIsNewUntilSeenAndItsHintEndsWithEquipping) {
    Tap("MenuNavigation/Artifacts");
    EXPECT_TRUE(driver.Shows("Find artifacts"));
    EXPECT_FALSE(MenuArtifacts::Instance->NeedToHighlight());
    Tap("MenuNavigation/Home");

    ArtifactsManager::AddArtifact(1, 0, 4);
    // Puts the tab back to the state in which its hint is still due, since the fixture unlocked
    // everything.
    Unlocks::Set(UnlockType::nav_artifacts, 1);
    Tap("MenuNavigation/Artifacts");
    EXPECT_TRUE(MenuArtifacts::Instance->NeedToHighlight());
    EXPECT_TRUE(driver.Shows("Equip an artifact"));
    EXPECT_TRUE(driver.Shows("New"));
    Tap("MenuArtifacts/rare0");
    Tap("MenuArtifactsInfo/Close");
    EXPECT_FALSE(driver.Shows("New"));
    // Looking at the card clears its tag but does not end the hint; equipping does that below.
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());

    Equip("rare0");
    EXPECT_FALSE(MenuHelp::Instance->IsActive());
    EXPECT_FALSE(driver.CanTap("MenuArtifacts/rare0"));
    EXPECT_FALSE(MenuArtifacts::Instance->NeedToHighlight());
    // The same button takes an equipped artifact off when its window was opened from the slot,
    // which makes the card tappable again.
    Equip("Slot0");
    EXPECT_TRUE(driver.CanTap("MenuArtifacts/rare0"));
}

TEST_F(MenuArtifactsTest, AFullSetSwapsByATapOnTheSlotUnlessThePlayerLeaves) {
    OwnEverything();
    Tap("MenuNavigation/Artifacts");
    EXPECT_TRUE(driver.CanTap("MenuArtifacts/legendary6")) << "the rarest come first";
    const int unseen = NewTags();
    Tap("MenuArtifacts/legendary6");
    Tap("MenuArtifactsInfo/Close");
    EXPECT_EQ(NewTags(), unseen - 1) << "a card that was looked at is no longer new";
    // The first three fill the slots in order, so legendary0 is in slot 1 and rare5 has to wait
    // for a choice.
    for (const char* card : {"common0", "legendary0", "epic1", "rare5"}) Equip(card);
    EXPECT_TRUE(driver.Shows("25%")) << "one family adds up";
    // Leaving the screen drops the waiting swap, so the tap on Slot1 opens the info window again
    // instead of replacing.
    Tap("MenuNavigation/Home");
    Tap("MenuNavigation/Artifacts");
    Tap("MenuArtifacts/Slot1");
    EXPECT_TRUE(MenuArtifactsInfo::Instance->IsShow());
    Tap("MenuArtifactsInfo/Close");

    Equip("rare5");
    Tap("MenuArtifacts/Slot1");
    EXPECT_FALSE(MenuArtifactsInfo::Instance->IsShow());
    EXPECT_FALSE(driver.Shows("want to replace"));
    driver.Restart(Driver::Exit::killed);
    // The result is the slot index, or -1 if not equipped: rare5 took slot 1 from legendary0.
    EXPECT_EQ(ArtifactsManager::IsArtifactEquipped(1, 5), 1);
    EXPECT_EQ(ArtifactsManager::IsArtifactEquipped(3, 0), -1);
}

TEST_F(MenuArtifactsTest, TheCardOfAPurchaseOnlyTells) {
    MenuBuyPopup::Instance->ShowMenu(RewardBundle().Artifact({3, 5, 1}), "", {});
    Tap("MenuBuyPopup/Item/Card");
    EXPECT_TRUE(driver.Shows("50%"));
    EXPECT_FALSE(driver.CanTap("MenuArtifactsInfo/Equip"));
}

}  // namespace
