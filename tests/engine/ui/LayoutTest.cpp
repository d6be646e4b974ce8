/*
 * Checks where widgets end up, in window pixels with y pointing up, after the canvas, anchors,
 * lines, grids and text have set their sizes. Sizes given to widgets are canvas units; in the 540
 * by 960 window that most expected boxes assume, one unit is half a pixel. Layout mostly settles
 * during a driver step, so changes to windows, grids or texts are followed by one before
 * measuring.
 */
#include "engine/locale/Localization.h"
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/InterfaceSurvey.h"

namespace {

using UiLayout = InterfaceFixture;
using Box = std::array<long, 4>;

TEST_F(UiLayout, CanvasMatchesTheWidthOfPhonesAndTheHeightOfWiderWindows) {
    // The shape of the window picks the rule: 700 by 1000 (0.7) still gets a width of 1080 units,
    // while 768 by 1024 (0.75) gets a height of 1920.
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{432, 960}, {1080, 2400}}, {{700, 1000}, {1080, 1542.9f}}, {{768, 1024}, {1440, 1920}}};
    for (const auto& [window, units] : cases) {
        Platform::Instance->Resize(window);
        driver.Step();
        EXPECT_LT(glm::distance(root.rect().size(), units), 0.1f) << window.x;
        EXPECT_EQ(Pixels(root), (Box{0, 0, window.x, window.y}));
    }
}

TEST_F(UiLayout, AnchoredRectanglesFollowTheirParent) {
    // In pixels the corner ends at 540 - 20 = 520 and 960 - 10 = 950. The four margins of the
    // inset run left, top, right, bottom.
    Widget corner = root.Box().Top(20).Right(40).Size(200, 100), inset = root.Box().Fill({20, 40, 60, 80});
    EXPECT_EQ(Pixels(corner), (Box{420, 900, 520, 950}));
    EXPECT_EQ(Pixels(inset), (Box{10, 40, 510, 940}));

    // A position set in pixels becomes an offset from the anchor: 800 is 160 below the top of 960,
    // so the centre moves to 1040 under a top of 1200.
    corner.node().SetPosition({400, 800, 0});
    Platform::Instance->Resize({540, 1200});
    driver.Step();
    EXPECT_EQ(Pixels(corner), (Box{350, 1015, 450, 1065}));
    EXPECT_EQ(Pixels(inset), (Box{10, 40, 510, 1180}));

    corner.Turned(90).Scaled(2);
    // The 100 by 50 box turns into 50 by 100 and doubles to 100 by 200 around the same centre,
    // (400, 1040).
    EXPECT_EQ(Pixels(corner), (Box{350, 940, 450, 1140}));
    inset.rect().SetParent(root.Box().Size(400, 400).Left().Bottom().node());
    EXPECT_EQ(Pixels(inset), (Box{10, 40, 170, 180}));
}

TEST_F(UiLayout, LinesShareSpareRoomAndFitTheirContent) {
    Widget column = root.Column(20).Top().Padding(40);
    Widget row = column.Row(20);
    Widget fixed = row.Box().Size(200, 100), flexible = row.Box();
    // The hidden box takes neither its 300 of height nor a gap, so the last box starts 10 pixels
    // below the row, at 880.
    Widget gone = column.Box().Height(300).Hidden(), last = column.Box().Size(100, 60);
    column.rect().LayOut();
    EXPECT_EQ(Pixels(fixed), (Box{20, 890, 120, 940}));
    // The box without a size takes what is left of the row: 500 pixels less 100 for its neighbour
    // and 10 for the gap.
    EXPECT_EQ(Pixels(flexible), (Box{130, 890, 520, 940}));
    EXPECT_EQ(Pixels(last), (Box{245, 850, 295, 880}));
    EXPECT_EQ(Pixels(column), (Box{0, 830, 540, 960}));

    // Now the hidden box counts again: 150 pixels and one more gap push the last box down by 160.
    gone.rect().keepsPlace = true;
    driver.Step();
    EXPECT_EQ(Pixels(last), (Box{245, 690, 295, 720}));
}

TEST_F(UiLayout, GridWrapsCentresItsLastRowAndShrinksToFit) {
    // Three cells and two gaps fill the width exactly (3 * 200 + 2 * 20 = 640), so the fourth
    // wraps to a row of its own.
    Widget grid = root.Grid({200, 100}, 0, 20).Width(640).Top();
    for (int i = 0; i < 4; ++i) grid.Box(std::to_string(i));
    driver.Step();
    EXPECT_EQ(Pixels(grid["2"]), (Box{330, 910, 430, 960}));
    EXPECT_EQ(Pixels(grid["3"]), (Box{220, 850, 320, 900}));

    // Two rows need 220, so a height of 110 halves the cells.
    grid.Height(110);
    driver.Step();
    EXPECT_EQ(grid["3"].rect().size(), Vector2(100, 50));
}

TEST_F(UiLayout, WrappedTextGrowsItsColumnInTheSameFrame) {
    Widget column = root.Column().Width(300);
    Ref<Label> text = column.Paragraph(Raw("One"));
    driver.Step();
    const float oneLine = column.rect().size().y;
    text->SetText("One two three four five six seven eight nine ten");
    driver.Step();
    EXPECT_GT(column.rect().size().y, 2.5f * oneLine);
    EXPECT_TRUE(InterfaceSurvey::OverflowingLabels().empty());

    Widget(text->node()).Height(oneLine);
    EXPECT_EQ(InterfaceSurvey::OverflowingLabels().size(), 1u);
}

TEST_F(UiLayout, LabelFollowsItsTermUntilItIsGivenAText) {
    Ref<Label> label = root.Text("loading_tagline");
    EXPECT_EQ(label->text(), Tr("loading_tagline"));
    // A text of its own cuts the label off from its term, so the change of language leaves it
    // alone until a term is set again.
    label->SetText("Mine");
    Localization::Instance->SetLanguage("de");
    EXPECT_EQ(label->text(), "Mine");
    label->SetTerm("loading_tagline");
    EXPECT_EQ(label->text(), Tr("loading_tagline"));
}

}  // namespace
