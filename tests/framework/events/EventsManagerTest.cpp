/*
 * Checks that a raised event reaches the listeners whose payload matches, once per registration,
 * and that a listener disabled during a trigger drops out from the next one.
 */
#include "framework/events/EventsManager.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

// One sum holds both counts, as `Plain` adds 1 and `Flag` adds 100: 103 means three plain calls
// and one with a flag.
struct Ear : Component {
    void Plain() {
        ++heard;
        if (then) then();
    }
    void Flag(bool) { heard += 100; }

    int heard = 0;
    std::function<void()> then;
};

struct EventsManagerTest : testing::Test {
    Engine engine;
    EventsManager& bus = Node::Create("bus").Add<EventsManager>();
    Ear &first = Node::Create("first").Add<Ear>(), &second = Node::Create("second").Add<Ear>();
};

TEST_F(EventsManagerTest, EachEntryOfTheSamePayloadIsCalled) {
    bus.AddListener(EventName::NewDay, &first, &Ear::Plain);
    bus.AddListener(EventName::NewDay, &first, &Ear::Plain);
    bus.AddListener(EventName::NewDay, &first, &Ear::Flag);
    bus.TriggerEvent(EventName::NewDay);
    EXPECT_EQ(first.heard, 2);

    // Removes one of the two equal entries, so the next triggers add 1 and then 100 to the 2
    // already counted.
    bus.RemoveListener(EventName::NewDay, &first, &Ear::Plain);
    bus.TriggerEvent(EventName::NewDay);
    bus.TriggerEvent(EventName::NewDay, true);
    EXPECT_EQ(first.heard, 103);
}

TEST_F(EventsManagerTest, ChangesDuringATriggerCountFromTheNext) {
    Listen(&first, EventName::NewDay, &Ear::Plain);
    Listen(&second, EventName::NewDay, &Ear::Plain);
    first.then = [&] { second.SetEnabled(false); };
    bus.TriggerEvent(EventName::NewDay);
    bus.TriggerEvent(EventName::NewDay);
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 1);
}

}  // namespace
