/*
 * Checks which touch events ControlManager sends for simulated fingers, and when. A log of the
 * start, end and double-tap events is read with Take, which also empties it, so each comparison
 * covers what happened since the last one. Pauses and the creative panel hold the events back
 * while a finger is still down, and the tests look at what is sent afterwards.
 */
#include "framework/control/ControlManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/events/EventLog.h"
#include "playtest/Driver.h"
#include "ui/creative/CreativeTopMenu.h"

#include <gtest/gtest.h>

namespace {

/// Where the latest tap began, as its event said.
struct BeginSeen : Component {
    void OnEnabled() override { Listen(this, EventName::TouchStart, &BeginSeen::Heard); }
    void Heard(Vector2 position) { at = position; }

    // No finger used here is at -1, so this value means that no tap has begun.
    Vector2 at{-1};
};

class ControlManagerTest : public testing::Test {
protected:
    using TouchLog = EventLog<EventName::TouchStart, EventName::TouchEnd, EventName::DoubleTap>;

    ControlManagerTest() {
        Node::Create("Events").Add<EventsManager>();
        Node::Create("Controls").Add<ControlManager>().PauseInput(0);
        log = TouchLog::Start();
        driver.Step();
    }

    Driver driver{{.start = DriverOptions::Start::emptyScene}};
    Ref<TouchLog> log;
};

TEST_F(ControlManagerTest, ADoubleTapComesWithTheSecondBeginning) {
    // Five frames between the taps make a pair, eleven do not; in both cases the second tap still
    // sends its own start and end.
    for (const auto& [gap, expected] : {std::pair{5, "TouchStart TouchEnd TouchStart DoubleTap TouchEnd"},
                                        {11, "TouchStart TouchEnd TouchStart TouchEnd"}}) {
        driver.Tap({10, 10});
        driver.Step(gap);
        driver.Tap({10, 10});
        EXPECT_EQ(log->Take(), expected);
        // Keeps the next round's first tap from pairing with this round's second.
        driver.Run(1);
    }
}

TEST_F(ControlManagerTest, APauseSwallowsTheTapAndAHeldFingerBeginsAnew) {
    const BeginSeen& seen = Node::Create("Seen").Add<BeginSeen>();
    driver.Press({10, 10});
    ControlManager::Instance->PauseInput(0.2f);
    Time::SetTimeScale(0);
    driver.Release();
    driver.Press({50, 60});
    EXPECT_EQ(log->Take(), "TouchStart");
    // The pause runs out although the time scale is 0, so it counts unscaled time.
    driver.Run(0.2f);
    EXPECT_EQ(log->Take(), "TouchStart");
    EXPECT_EQ(ControlManager::Instance->CursorBeginPos(), Vector2(50, 60));
    // The finger has moved while input was off: the tap begins where it is now, not where it was last seen.
    EXPECT_EQ(seen.at, Vector2(50, 60));
}

TEST_F(ControlManagerTest, AFingerHeldWhileTheCapturePanelIsOpenBeginsATapWhenItCloses) {
    driver.Press({10, 10});
    ControlManager::Instance->PauseInput(0);
    CreativeTopMenu::IsCreativeVisibile = true;
    log->Take();
    driver.Step(2);
    EXPECT_EQ(log->Take(), "");
    CreativeTopMenu::IsCreativeVisibile = false;
    driver.Step();
    EXPECT_EQ(log->Take(), "TouchStart");
}

TEST_F(ControlManagerTest, ASecondFingerAnchorsTheTapAgainWithoutEndingIt) {
    driver.Press({10, 10});
    driver.MoveTo({90, 10});
    Input::Instance->FeedTouch(1, TouchPhase::began, {300, 300});
    driver.Step();
    // The anchor is where the first finger is now, not its start at (10, 10) nor the second
    // finger's (300, 300).
    EXPECT_EQ(ControlManager::Instance->CursorBeginPos(), Vector2(90, 10));
    EXPECT_EQ(log->Take(), "TouchStart");
}

}  // namespace
