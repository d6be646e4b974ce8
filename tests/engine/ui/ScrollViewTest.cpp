/*
 * Drives a list by finger, wheel and code, and reads back how far its content has moved. Pointer
 * positions are window pixels and offsets are canvas units, two to a pixel here. The fixture's
 * rows note their number in the shared string when tapped, which shows whether a gesture also
 * counted as a click.
 */
#include "engine/input/Input.h"
#include "engine/ui/InterfaceFixture.h"

namespace {

/// Twenty rows of 200 in a view of 1000, so 3000 of travel.
struct UiScroll : InterfaceFixture {
    UiScroll() {
        for (int i = 0; i < 20; ++i) {
            list.content().Box("Row" + std::to_string(i)).Height(200).OnTap(Note(std::to_string(i)));
        }
        // The step lays the rows out, so the tests start with a known amount of travel.
        driver.Step();
    }
    float offset() const { return view.content->anchoredPosition().y; }

    Widget list = root.List("List", 0, 0).Size(800, 1000);
    ScrollView& view = list.As<ScrollView>();
};

TEST_F(UiScroll, ADragTakesThePressFromAButtonAndFlingsOn) {
    // 200 pixels of finger make about 400 units of travel; the tolerance leaves room for how the
    // drag begins.
    driver.Drag({270, 400}, {270, 600}, 0.2f);
    const float released = offset();
    EXPECT_NEAR(released, 400, 40);
    driver.Run(0.2f);
    EXPECT_GT(offset(), released + 100);

    // This tap lands while the list still glides: it must stop the motion without clicking the row
    // beneath.
    driver.Tap(Vector2{270, 480});
    const float caught = offset();
    driver.Run(0.5f);
    EXPECT_EQ(offset(), caught);
    EXPECT_EQ(heard, "") << "neither the drag nor the catch clicks";
}

TEST_F(UiScroll, ResistsBeyondItsEndAndSpringsBack) {
    driver.Press({270, 700});
    for (const float y : {680, 300}) driver.MoveTo({270, y});
    EXPECT_GT(view.verticalPosition(), 1);
    // The finger went down 400 pixels, or 800 units, but the content must follow by less than half
    // of that.
    EXPECT_GT(offset(), -400);
    driver.Release();
    driver.Run(1.5f);
    EXPECT_EQ(view.verticalPosition(), 1);
}

TEST_F(UiScroll, WheelAndPositionStayInRange) {
    // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
    Input::Instance->FeedPointer({270, 480});
    Input::Instance->FeedWheel(-100);
    driver.Step();
    EXPECT_EQ(view.verticalPosition(), 0);
    view.SetVerticalPosition(0.75f);
    // Position 1 is the top and 0 the bottom, so 0.75 is a quarter of 3000.
    EXPECT_FLOAT_EQ(offset(), 750);

    view.vertical = false;
    driver.Drag({270, 400}, {270, 700});
    EXPECT_FLOAT_EQ(offset(), 750);
}

TEST_F(UiScroll, WhatTheMaskHidesTakesNoTapsUntilScrolledTo) {
    // Row5 begins 1000 down, just below the visible part. A tap at its point is lost, whereas the
    // tap by path below reaches Row19 with no scrolling done here.
    driver.Tap(At(list["Content/Row5"]));
    EXPECT_EQ(heard, "");
    driver.Tap("List/Row19");
    EXPECT_EQ(heard, "19");
}

}  // namespace
