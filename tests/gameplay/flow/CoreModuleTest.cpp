/*
 * Checks the hand-over from loading to play, and from a finished level back to home, by comparing
 * the frames in which events are heard. Ear appends the driver's frame number to a list for each
 * event, so a list's length tells how often the event came and its entries tell when.
 */
#include "economy/wallet/MenuCurrency.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventsManager.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Driver.h"
#include "ui/home/MenuNavigation.h"

#include <gtest/gtest.h>

namespace {

/// Notes the frame of every hand-over event it hears.
struct Ear : Component {
    explicit Ear(const Driver& driver) : driver(driver) {}

    void OnEnabled() override {
        Hear<EventName::PreloadDelay>();
        Hear<EventName::GamePrepared>();
        Hear<EventName::LevelStart>();
        Hear<EventName::LevelEnd>();
        Hear<EventName::ProcessingEnd>();
    }
    template <EventName name>
    void Hear() {
        // Heard takes no arguments, so the event is a template parameter: each event gets its own
        // handler that knows which list to fill.
        Listen(this, name, &Ear::Heard<name>);
    }
    template <EventName name>
    void Heard() {
        frames[name].push_back(driver.frames());
    }

    static Ear& Add(const Driver& driver) {
        Ear& ear = Node::Create("Ear").Add<Ear>(driver);
        Scenes::Instance->KeepAcrossScenes(ear.node());
        return ear;
    }

    const Driver& driver;
    std::map<EventName, std::vector<int64_t>> frames;
};

TEST(CoreModuleTest, TheFirstLaunchStartsTheLevelOnceBothTheLevelAndTheBarAreDone) {
    // A stored 0 means that the key is not written at all, and 5 is expected afterwards; a stored
    // 7 must be left as it is.
    for (const auto& [stored, expected] : {std::pair(0, 5), std::pair(7, 7)}) {
        Ear* ear = nullptr;
        Driver driver({.prepare = [&, stored = stored] {
            if (stored) Preferences::Instance->SetInt("DataUpdate", stored);
            // Runs while driver is still being constructed. Ear only keeps the reference here and
            // calls frames() when an event arrives.
            ear = &Ear::Add(driver);
        }});
        ASSERT_TRUE(driver.RunUntil([&] { return ear->frames.contains(EventName::LevelStart); }, 15));
        driver.Run(1);

        auto& heard = ear->frames;
        ASSERT_EQ(heard[EventName::PreloadDelay].size(), 1u);
        // The later event decides. If the bar ends in frame 300 and the level was prepared in
        // frame 280, LevelStart and ProcessingEnd must each be heard exactly once, in frame 300.
        const int64_t handOver = std::max(heard[EventName::PreloadDelay][0], heard[EventName::GamePrepared].at(0));
        EXPECT_EQ(heard[EventName::LevelStart], std::vector{handOver});
        EXPECT_EQ(heard[EventName::ProcessingEnd], std::vector{handOver});
        EXPECT_FALSE(MenuCurrency::Instance->IsShow() || MenuNavigation::Instance->IsShow());
        EXPECT_EQ(Preferences::Instance->GetInt("DataUpdate", 0), expected);
    }
}

TEST(CoreModuleTest, TheCurtainStaysUpTwoAndAHalfSecondsAfterALevelThatWasReadySooner) {
    Driver driver({.start = DriverOptions::Start::home});
    // Added once the driver has been built, so index 0 below means the first event heard from here
    // on.
    Ear& ear = Ear::Add(driver);
    driver.Tap("MenuHome/Begin");
    GameLogic::Instance->GameEnded(false);
    driver.Run(3);
    driver.Tap("MenuFinished/Continue");
    ASSERT_TRUE(driver.RunUntil([&] { return ear.frames.contains(EventName::ProcessingEnd); }));

    const int64_t ended = ear.frames[EventName::LevelEnd].at(0), shown = ear.frames[EventName::ProcessingEnd][0];
    // The 150 frames below are two and a half seconds, so 60 are one second. This check shows that
    // the level was ready early and that the wait, not the loading, sets the moment of the reveal.
    EXPECT_LT(ear.frames[EventName::GamePrepared].at(0) - ended, 60);
    EXPECT_GE(shown - ended, 150);
    EXPECT_LE(shown - ended, 151);
    driver.Run(1);
    EXPECT_TRUE(MenuCurrency::Instance->IsShow());
}

}  // namespace
