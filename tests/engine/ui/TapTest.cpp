/*
 * Feeds presses, lifts and touches to buttons and other controls and checks which handlers run.
 * Handlers write to one shared string, so its content tells both who was called and in what order.
 * The cases cover broken gestures, overlapping canvases, enlarged tap areas, a handler that
 * destroys its own interface, and controls changed by code rather than by the player.
 */
#include "engine/input/Input.h"
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/InterfaceSurvey.h"

namespace {

using UiTaps = InterfaceFixture;

TEST_F(UiTaps, OnlyAPressAndLiftOnTheButtonClicks) {
    Widget button = root.Button("Go", Role::info, {}, Note("go"));
    // Four broken gestures follow: sliding off, sliding on, a cancelled touch, and input switched
    // off during the press.
    driver.Drag(At(button), {10, 10});
    driver.Drag({10, 10}, At(button));
    driver.Press(At(button));
    Input::Instance->CancelTouches();
    driver.Step(2);
    driver.Press(At(button));
    Interface::Instance->SetInputEnabled(false);
    driver.Step();
    // Input is back on before the finger lifts, so the click has to be lost through the
    // interruption, not because the lift went unseen.
    Interface::Instance->SetInputEnabled(true);
    driver.Release();
    EXPECT_EQ(heard, "");

    // The first finger stays down through a whole tap by another, and its own lift must not add a
    // second click.
    Input::Instance->FeedTouch(1, TouchPhase::began, At(button));
    driver.Tap(At(button));
    Input::Instance->FeedTouch(1, TouchPhase::ended, At(button));
    driver.Step();
    EXPECT_EQ(heard, "go") << "two fingers make one click";
}

TEST_F(UiTaps, TheFrontmostThingThatTakesTapsGetsThem) {
    Widget front = NewCanvas("Front", 1);
    Widget cover = front.Button("Cover", Role::info, {}, Note("cover"));
    auto& group = front.Add<CanvasGroup>();
    root.Button("Under", Role::info, {}, Note("under"));
    root.Text(Raw("Words take no taps"));
    const auto tapped = [&] {
        // Emptied before each tap, so the result names just the button hit by this one.
        heard.clear();
        driver.Tap(At(cover));
        return heard;
    };

    EXPECT_EQ(tapped(), "cover");
    EXPECT_FALSE(driver.CanTap("Root/Under"));
    // A button that is not interactable still takes the tap, so nothing passes through to the one
    // under it.
    cover.As<Button>().SetInteractable(false);
    EXPECT_EQ(tapped(), "");
    // Either switch alone takes the whole front canvas out of the way of taps. Each is restored
    // before the next is tried, so the two are tested apart.
    for (bool* takesTaps : {&group.takesTaps, &front.As<Canvas>().raycaster}) {
        *takesTaps = false;
        EXPECT_EQ(tapped(), "under");
        *takesTaps = true;
    }
    front.As<Canvas>().SetEnabled(false);
    EXPECT_EQ(tapped(), "under");
    EXPECT_FALSE(Interface::Instance->IsOverInterface({10, 10}));

    root.As<Canvas>().SetEnabled(false);
    // The draw list is rebuilt by the step, and with both canvases disabled it must hold nothing.
    driver.Step();
    EXPECT_TRUE(Interface::Instance->drawList().primitives().empty());
}

TEST_F(UiTaps, SmallButtonsReachFurtherButNotIntoANeighbour) {
    Widget panel = root.Panel(Plate::tile);
    // The buttons are 20 pixels wide with centres 25 pixels apart. Reach extends to 25 pixels from
    // the centre, as the second tap shows, but not to 30. The left centre lies within that
    // distance of the right button, and still the left one hears the tap.
    Widget left = panel.IconButton("Left", Role::info, "plus", Note("L")).Size(40).At(-25, 0);
    Widget right = panel.IconButton("Right", Role::info, "plus", Note("R")).Size(40).At(25, 0);
    driver.Tap(At(left));
    driver.Tap(At(right) + Vector2{25, 25});
    driver.Tap(At(right) + Vector2{30, 0});
    EXPECT_EQ(heard, "LR");
}

TEST_F(UiTaps, AHandlerMayDestroyItsOwnCanvas) {
    root.Button("Quit", Role::danger, {}, [&] { root.node().Destroy(); });
    driver.Tap("Quit");
    driver.Step();
    EXPECT_TRUE(InterfaceSurvey::Buttons().empty());
    // Looking up a path that no longer exists throws instead of being ignored.
    EXPECT_THROW(driver.Tap("Quit"), std::runtime_error);
}

TEST_F(UiTaps, SliderToggleAndDropdownReportOnlyThePlayersChanges) {
    Widget column = root.Column().Width(600);
    // This handler replaces the string where the others append, because one drag may report many
    // values.
    Ref<Slider> slider = column.Slider("Volume", [&](float) { heard = "slid"; });
    column.Switch("Shake", [&](bool on) { heard += on ? "on" : "off"; });
    Ref<Dropdown> dropdown = column.Dropdown("Pick", {"a", "b", "c"}, [&](int i) { heard += std::to_string(i); });
    slider->SetValue(0.5f);
    // With three options 7 ends up as the last index, 2. Picking Option2 later changes nothing and
    // is not reported, so only Option1 adds to the string.
    dropdown->SetValue(7);
    driver.Tap("Shake");
    for (const char* path : {"Pick", "Option2", "Pick", "Option1", "Pick", "Dismiss"}) driver.Tap(path);
    EXPECT_EQ(heard, "on1");
    EXPECT_EQ(dropdown->caption->text(), "b");
    EXPECT_FALSE(dropdown->isOpen());

    driver.Drag(At(column["Volume"]), {0, 0});
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(heard, "slid");
}

}  // namespace
