/*
 * Lets a dummy speak close to the camera and follows the size of its text frame by frame, in
 * canvas units.
 */
#include "content/dummies/Dummy.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/DamagableHuman.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(DummySpeech, ALineRightBeforeTheCameraIsNoBiggerThanBodyText) {
    Driver driver;
    const Node& eye = Camera::main()->node();
    Node& stage = Node::Create("Stage");
    Node& dummy = AddDummy(stage, eye.position() + eye.forward() * 25.f - Vector3{0, 12, 0});
    dummy.Get<DamagableHuman>()->ShowObject();
    dummy.Get<DamagableHuman>()->ActivateObject();
    dummy.Get<Animator>()->SetTrigger("talk1");
    // The text may still be hidden at this point, so inactive nodes are searched too.
    const WorldText& speech = *dummy.GetInChildren<WorldText>(Inactive::include);
    float largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        driver.Step();
        largest = std::max(largest, speech.fontSize);
    }
    EXPECT_TRUE(speech.canvasUnits);
    // The lower bound proves that the line was shown: a text that stayed at size 0 would pass the
    // upper one.
    EXPECT_GT(largest, 30);
    EXPECT_LE(largest, 34) << "canvas units";
}

}  // namespace
