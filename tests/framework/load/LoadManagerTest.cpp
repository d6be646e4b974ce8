/*
 * Exercises the loader in an otherwise empty scene, first with single requests and then with scene
 * swaps that overlap. Requests are answered through callbacks on a later step, while swaps are
 * followed through the events they raise and the scene left standing at the end.
 */
#include "framework/load/LoadManager.h"

#include "engine/scene/Scenes.h"
#include "framework/data/DataManager.h"
#include "framework/events/EventLog.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

class LoadManagerTest : public testing::Test {
protected:
    Driver driver{{.start = DriverOptions::Start::emptyScene}};
    EventsManager& events = Node::Create("Events").Add<EventsManager>();
    LoadManager& loader = Node::Create("Loader").Add<LoadManager>();
};

TEST_F(LoadManagerTest, CallsBackWithTheInstanceOrWithAFailure) {
    Resources::Instance->Serve("crate", [](auto&) { return std::make_shared<NodeTemplate>("Crate", [](Node&) {}); });
    std::string results;
    loader.LoadGameObject(
        "crate", [&](Node* made, bool) { results += made->path(); }, &loader.node());
    loader.LoadWorldData<Asset>("nowhere9", 9, [&](auto record, int id, bool ok) {
        results += fmt::format(" {} {} {}", bool(record), id, ok);
    });
    // Nothing has been called back yet: a caller can finish its own work before the answer
    // arrives, even when the load fails.
    EXPECT_EQ(results, "");
    driver.Step();
    EXPECT_EQ(results, "Loader/Crate false 9 false");
    EXPECT_TRUE(driver.log.Has("WorldData load failed. Path = nowhere9"));
}

TEST_F(LoadManagerTest, OnlyTheLatestSwapLeavesAScene) {
    DataManager::Build(Node::Create("Saves"));
    LevelManager& levels = Node::Create("Levels").Add<LevelManager>();
    // Empty, so that no level template follows the scene.
    for (const char* name : {"world3", "world4"}) Scenes::Instance->Register(name, [](Node&) {});
    auto& log = EventLog<EventName::LoadSceneLevel, EventName::UnloadSceneLevel>::Start();
    // The second call falls at every point of the first swap, and after its end.
    for (int frames = 28; frames < 38; ++frames) {
        levels.PrepareBonusLevel(3, 0);
        driver.Step(frames);
        // Read before the second call, because it decides what that call must raise: a world
        // already loaded has to be unloaded first, one still on its way gives no unload.
        const bool firstLoaded = loader.loadedWorldID == 3;
        // Drops the events of the first swap, which from the second pass on replaces the "world4"
        // left by the pass before.
        log.Take();
        levels.PrepareBonusLevel(4, 0);
        driver.Run(1);
        EXPECT_EQ(log.Take(), firstLoaded ? "UnloadSceneLevel LoadSceneLevel" : "LoadSceneLevel");
        EXPECT_EQ(loader.LevelScene()->name(), "world4");
        EXPECT_FALSE(Scenes::Instance->Find("world3"));
    }
}

}  // namespace
