/*
 * Turns the camera around the level and checks after a single frame whether the tree stands or has
 * made way.
 */
#include "content/scenery/ClearView.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

TEST(ClearView, OnlyWhatStandsBetweenTheCameraAndTheLevelMakesWay) {
    Engine engine;
    Node& eye = Node::Create("Camera");
    eye.Add<Camera>();
    Node& tree = Node::Create("Tree");
    Node::Create("Scenery").Add<ClearView>().Watch(tree, {0, 0, -160}, {{-15, 0, -175}, {15, 50, -145}});

    // At 15 degrees the line from the camera to the origin passes about 43 units beside the tree,
    // which must still make way.
    const std::pair<float, bool> turns[] = {{0, false},  {15, false},  {60, true},
                                            {180, true}, {-10, false}, {-90, true}};
    for (const auto& [degrees, stands] : turns) {
        eye.SetPosition(AngleAxis(degrees, Axis::up) * Vector3{0, 100, -230});
        engine.Frame(1 / 60.f);
        EXPECT_EQ(tree.active(), stands) << degrees;
        EXPECT_EQ(tree.localPosition().y == 0, stands) << degrees;
    }
}
