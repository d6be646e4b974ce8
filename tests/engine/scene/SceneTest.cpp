/*
 * Tests nodes and their components over time: the order of life cycle calls, destruction from
 * inside a handler, timers, routines, poses and the change of scenes. Probes append what they hear
 * to one string, so a single comparison checks both which calls came and in what order. Tests
 * drive the engine frame by frame and choose the frame length to decide what falls due.
 */
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SingleInstance.h"

#include <gtest/gtest.h>

namespace {

enum class Fruit { apple, green_pear };
static_assert(enumCount<Fruit> == 2 && EnumName(Fruit::green_pear) == "green_pear" && !ParseEnum<Fruit>("plum"));

/// Writes each call it hears into a shared story.
class Probe : public Component {
public:
    explicit Probe(std::string& story) : story(story) {}
    std::function<void()> onFrame;

private:
    void Tell(const char* what) { story += node().name() + ':' + what + ' '; }
    void OnCreated() override { Tell("created"); }
    void OnEnabled() override { Tell("enabled"); }
    void OnStarted() override { Tell("started"); }
    void OnPhysicsStep() override { Tell("step"); }
    void OnFrame() override {
        // Told before the callback runs, so that whatever the callback sets off comes later in the
        // story.
        Tell("frame");
        if (onFrame) onFrame();
    }
    void OnDisabled() override { Tell("disabled"); }
    void OnDestroyed() override { Tell("destroyed"); }

    std::string& story;
};

struct Manager : Component, SingleInstance<Manager> {};

struct SceneTest : testing::Test {
    // Hands over the story and empties it, so the next check sees only newer calls.
    std::string Take() { return std::exchange(story, {}); }

    // Declared before the engine and so destroyed after it: probes that live until the engine goes
    // can still write here.
    std::string story;
    Engine engine;
};

TEST_F(SceneTest, LifeCycleRunsInOrderAndOnlyWhileActive) {
    const NodeTemplate recipe("a", [&](Node& a) {
        a.Add<Probe>(story);
        Node& b = a.AddChild("b");
        b.Add<Probe>(story);
        b.SetActive(false);
        // The calls are held back until the recipe has finished, so components can be set up
        // first.
        EXPECT_EQ(story, "");
    });
    Node& a = Instantiate(recipe);
    // Long enough for one physics step, while the 0.001 below is too short for another. That is
    // why "step" appears only once.
    engine.Frame(0.021f);
    EXPECT_EQ(Take(), "a:created a:enabled a:started a:step a:frame ");

    a.Get<Probe>()->SetEnabled(false);
    a.Find("b")->SetActive(true);
    engine.Frame(0.001f);
    EXPECT_EQ(Take(), "a:disabled b:created b:enabled b:started b:frame ");

    a.Destroy();
    // The probe on a was disabled already, so it hears only the end. The parent's comes before the
    // child's.
    EXPECT_EQ(Take(), "b:disabled a:destroyed b:destroyed ");
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObjectAndOthers) {
    const Ref<Probe> a = Node::Create("a").Add<Probe>(story), b = Node::Create("b").Add<Probe>(story);
    a->StartTimer("Late", 0, [] { FAIL(); });
    // The handler needs its own reference to the probe, because a turns empty as soon as the node
    // is destroyed. The object itself must last until the handler returns.
    a->onFrame = [&, &self = *a] {
        self.node().Destroy();
        b->node().Destroy();
        EXPECT_FALSE(a);
        EXPECT_EQ(self.node().name(), "a");
    };
    Take();
    engine.Frame(0.001f);
    EXPECT_EQ(Take(), "a:started b:started a:frame a:disabled a:destroyed b:disabled b:destroyed ");

    // A new object may take over the old place in memory, and the old references must not come
    // alive with it.
    Node::Create("reuses the slots").Add<Probe>(story);
    EXPECT_FALSE(a || b);
}

TEST_F(SceneTest, TimersCountScaledTimeButZeroFiresAtScaleZero) {
    Component& owner = Node::Create("owner").Add<Component>();
    Time::SetTimeScale(0);
    owner.StartTimer("Now", 0, [&] { story += "now "; });
    owner.StartTimer("Soon", 0.1f, [&] { story += "soon "; });
    owner.StartTimer("Never", 0.1f, [&] { story += "never "; });
    engine.Frame(0.2f);
    EXPECT_EQ(Take(), "now ");

    owner.CancelTimer("Never");
    Time::SetTimeScale(1);
    engine.Frame(0.2f);
    EXPECT_EQ(Take(), "soon ");
}

// With frames of 0.1, the wait of 0.15 begins in the first and is over in the third: "12", "12",
// "123". The node is switched off before the fourth, so the "4" is never written.
Routine Count(std::string* story) {
    *story += "1";
    co_await NextFrame{};
    *story += "2";
    co_await Wait{0.15f};
    *story += "3";
    co_await NextFrame{};
    *story += "4";
}

TEST_F(SceneTest, RoutinesWaitAndEndWithTheirNode) {
    Component& owner = Node::Create("owner").Add<Component>();
    owner.StartRoutine(Count(&story));
    for (const char* expected : {"12", "12", "123"}) {
        engine.Frame(0.1f);
        EXPECT_EQ(story, expected);
    }
    owner.node().SetActive(false);
    engine.Frame(0.1f);
    EXPECT_EQ(story, "123");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node &parent = Node::Create("parent"), &child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    parent.SetPose({5, 0, 0}, Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    child.SetParent(nullptr);
    // The child sits 1 ahead, doubled by the scale and turned from z to x: 5 + 2 = 7.
    EXPECT_LT(glm::distance(child.position(), Vector3{7, 0, 0}), 1e-4f);
    EXPECT_LT(glm::distance(child.forward(), Axis::right), 1e-4f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, 130, 300})), Vector3{20, 130, 300}), 1e-2f);
}

TEST_F(SceneTest, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
    Manager& first = Node::Create("kept").Add<Manager>();
    Scenes::Instance->KeepAcrossScenes(first.node());
    const Ref<Node> old = Node::Create("old");
    Scenes::Instance->Register(1, [](Node& scene) { scene.AddChild("second").Add<Manager>(); });

    const auto load = Scenes::Instance->LoadAsync(1);
    load->allowActivation = false;
    for (int i = 0; i < 3; ++i) engine.Frame(0.01f);
    // A load that is held back stops at 0.9 with the old scene still alive, however many frames
    // pass.
    EXPECT_TRUE(old && !load->done && load->progress == 0.9f);

    load->allowActivation = true;
    engine.Frame(0.01f);
    EXPECT_TRUE(!old && load->done);
    EXPECT_EQ(Manager::Instance.get(), &first);
    // The new scene brought a second manager; the kept one stays the instance and the newcomer's
    // node is gone.
    EXPECT_FALSE(load->scene->Find("second"));
}

}  // namespace
