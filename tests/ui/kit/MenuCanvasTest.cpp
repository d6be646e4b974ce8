/*
 * Plays the show and hide clips of menus built by MenuCanvas and checks what is drawn, where it
 * lies in pixels and what a tap can reach. A menu is put on a fresh node, its Animator is told
 * which clip to play, and frames are stepped before the outcome is read.
 */
#include "engine/core/Time.h"
#include "engine/ui/InterfaceFixture.h"

namespace {

using KitMenus = InterfaceFixture;

TEST_F(KitMenus, EveryClipEndsShownOrGoneAndAHidingMenuTakesNoTaps) {
    Node& node = Node::Create("Menu");
    Widget close = MenuCanvas::Popup(node, {.title = Raw("Title"), .onClose = [] {}})["Close"];
    driver.Step();
    const auto atRest = Pixels(close);
    // Game time stands still from here on, so the clips must reach their ends without relying on
    // scaled time.
    Time::SetTimeScale(0);
    for (const std::string side : {"", "_l", "_r"}) {
        node.Get<Animator>()->Play("hide" + side);
        // Asked before a frame has run: the menu must give up its taps as soon as the hide clip
        // starts, not once it is gone.
        EXPECT_FALSE(Interface::Instance->IsOverInterface(At(close))) << side;
        driver.Run(0.3f);
        EXPECT_TRUE(Interface::Instance->drawList().primitives().empty()) << side;

        node.Get<Animator>()->Play("show" + side);
        EXPECT_NE(Pixels(close), atRest) << side;
        driver.Run(0.3f);
        EXPECT_EQ(Pixels(close), atRest) << side;
        EXPECT_TRUE(driver.CanTap("Menu/Close")) << side;
    }
}

TEST_F(KitMenus, ThePopupShownLastIsOnTop) {
    Node &first = Node::Create("First"), &second = Node::Create("Second");
    for (Node* node : {&first, &second}) MenuCanvas::Popup(*node, {.onClose = [] {}});
    // Second was shown later and would lie on top; showing First again must bring it to the front.
    first.Get<Animator>()->Play("show", 1);
    driver.Step();
    EXPECT_TRUE(driver.CanTap("First/Close"));
    EXPECT_FALSE(driver.CanTap("Second/Close"));
}

TEST_F(KitMenus, NothingOfAMenuShowsThroughAPopupUntilItCloses) {
    Node& popup = Node::Create("Popup");
    MenuCanvas::Popup(popup, {});
    bool drawn = false;
    MenuCanvas::Page(Node::Create("Page"), MenuLayer::page).Draw([&](DrawList&, const Rect&) { drawn = true; });
    driver.Step();
    EXPECT_FALSE(drawn);
    popup.Get<Animator>()->Play("hide", 1);
    driver.Step();
    EXPECT_TRUE(drawn);
}

TEST_F(KitMenus, TheWholeColumnIsInSightInAnyWindow) {
    Widget full = MenuCanvas::Page(Node::Create("Page"), MenuLayer::page).Box().Size(1080, 1920);
    for (const Vector2Int& window : {Vector2Int{432, 960}, {660, 960}, {768, 1024}, {1280, 720}}) {
        Platform::Instance->Resize(window);
        driver.Step();
        const auto [left, bottom, right, top] = Pixels(full);
        // The tighter side decides the scale. At 1280x720 it is 720/1920 = 0.375, so the column is
        // 405 wide with 437.5 left over on each side; at 432x960 it is 0.4, with 96 left below and
        // above.
        EXPECT_EQ(std::min(left, bottom), 0) << window.x;
        EXPECT_NEAR(left + right, window.x, 1);
        EXPECT_NEAR(bottom + top, window.y, 1);
    }
}

}  // namespace
