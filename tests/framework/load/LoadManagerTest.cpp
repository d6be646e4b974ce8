#include "framework/load/LoadManager.h"

#include "engine/scene/Scenes.h"
#include "framework/events/EventLog.h"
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
    EXPECT_EQ(results, "");
    driver.Step();
    EXPECT_EQ(results, "Loader/Crate false 9 false");
    EXPECT_TRUE(driver.log.Has("WorldData load failed. Path = nowhere9"));
}

TEST_F(LoadManagerTest, OnlyTheLatestSwapLeavesAScene) {
    for (const char* name : {"world90", "world91"}) Scenes::Instance->Register(name, [](Node&) {});
    auto& log = EventLog<EventName::LoadSceneLevel, EventName::UnloadSceneLevel>::Start();
    // The second call falls at every point of the first swap, and after its end.
    for (int frames = 28; frames < 38; ++frames) {
        loader.LoadLevelScene(90);
        driver.Step(frames);
        const bool firstLoaded = loader.loadedWorldID == 90;
        log.Take();
        loader.LoadLevelScene(91);
        driver.Run(1);
        EXPECT_EQ(log.Take(), firstLoaded ? "UnloadSceneLevel LoadSceneLevel" : "LoadSceneLevel");
        EXPECT_EQ(loader.LevelScene()->name(), "world91");
        EXPECT_FALSE(Scenes::Instance->Find("world90"));
    }
}

}  // namespace
