/*
 * Checks what surrounds a level: weather, traffic, water and holiday decorations. The tests start
 * at home, mostly move to a world through Visit, and then read the shared render settings or the
 * components found under the world's node. World numbers are the indices that the level manager
 * takes, and the node of world 2 is found as "world2".
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/SeasonObject.h"
#include "gameplay/level/VehicleManager.h"
#include "gameplay/level/VehicleObject.h"
#include "gameplay/level/WeatherManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono;

constexpr int meadow = 0, harbour = 2, desert = 3, moonBase = 8;

Node& Visit(Driver& driver, int world) {
    // A bonus level takes its world as an argument, so a test can go anywhere without first making
    // progress in the save.
    LevelManager::Instance->PrepareBonusLevel(world, 0);
    EXPECT_TRUE(driver.RunUntil([] { return LevelManager::Instance->LevelReady(); }));
    driver.Step(2);
    return *Scenes::Instance->Find("world" + std::to_string(world));
}

}  // namespace

TEST(Environment, EveryWeatherComesUpAndEndsTheGreenBackdrop) {
    Driver driver{{.start = DriverOptions::Start::home}};
    const RenderSettings& settings = *RenderSettings::Instance;
    WeatherManager& weather = *WeatherManager::Instance;
    weather.CreativeAppSetGreenBackground();
    const uint32_t green = settings.sky.top.Packed();

    std::set<uint32_t> skies, lights;
    // Were the six weathers drawn evenly and independently, 60 draws would miss a given one with a
    // chance of (5/6)^60, about 1 in 50,000. Exactly six colours in both sets also means that no
    // two weathers share a sky or an ambient light.
    for (int draw = 0; draw < 60; ++draw) {
        weather.RandomWeather();
        driver.Step();
        skies.insert(settings.sky.top.Packed());
        lights.insert(settings.ambientSky.Packed());
    }
    EXPECT_EQ(skies.size(), 6u);
    EXPECT_EQ(lights.size(), 6u);
    EXPECT_FALSE(skies.contains(green));

    Visit(driver, moonBase);
    weather.SetWeather(int(WeatherManager::Weather::morning));
    EXPECT_LT(settings.sky.top.g, 0.25f) << "the night stays dark";
}

TEST(Environment, CarsKeepToTheRoadAndRev) {
    Driver driver{{.start = DriverOptions::Start::home}};
    const std::vector<VehicleObject*> vehicles = Visit(driver, meadow).GetAllInChildren<VehicleObject>();
    ASSERT_FALSE(vehicles.empty());
    for (VehicleObject* vehicle : vehicles) {
        // The vehicle is followed through the node of its audio source, so the place and the pitch
        // belong to the same moving part.
        const AudioSource& engine = *vehicle->node().GetInChildren<AudioSource>();
        const Vector3 start = engine.node().position();
        const float pitch = engine.pitch;
        driver.Run(1);
        const Vector3 place = engine.node().position();
        EXPECT_GT(glm::distance(start, place), 20);
        // The distance from the world's origin has to stay between 119 and 143, so the road is
        // treated as a ring around it.
        EXPECT_NEAR(glm::length(place), 131, 12);
        EXPECT_TRUE(engine.isPlaying());
        EXPECT_GT(engine.pitch, pitch);
    }

    VehicleManager& manager = *VehicleManager::Instance;
    // next starts at 1 only to let the loop begin. Each further place must lie about 0.1 to 0.2
    // beyond the last, and a return to 0, which ends the loop, is accepted only from 0.8 on. After
    // 0.85, for example, both 0.97 and 0 would pass, but after 0.6 a 0 would fail.
    for (float last = manager.GetCarPosition(), next = 1; next != 0; last = next) {
        next = manager.GetCarPosition();
        EXPECT_TRUE(next == 0 ? last >= 0.8f : next < 1 && std::abs(next - last - 0.15f) < 0.051f) << next;
    }
}

TEST(Environment, TheHarbourSplashesAndKeepsItsMaterialsToItself) {
    Driver driver{{.start = DriverOptions::Start::home}};
    // A reference to the slot in the shared table, not a copy, so the checks at the end see what
    // each visit has changed.
    const Pattern& planks = RenderSettings::Instance->shownPatterns[int(Pattern::planks)];
    // The open sea, and an oasis near the target.
    for (const auto& [world, surface] : {std::pair{harbour, Vector3{150, -7, 70}}, {desert, Vector3{22, 0.6f, -102}}}) {
        Node& stone = Visit(driver, world).AddChild("Stone");
        stone.SetLayer(Layers::moving);
        // Starts 17 units above the surface and has four seconds to fall in.
        stone.SetPosition(surface + Vector3{0, 17, 0});
        stone.Add<RigidBody>(RigidBody::Settings{});
        stone.Add<SphereCollider>(2.0f);
        const auto splashed = [surface = surface] {
            // A splash counts when some particle item lies within 5 units of the point where the
            // stone should hit.
            return std::ranges::any_of(
                ParticleManager::Instance->node().GetAllInChildren<ParticleItem>(),
                [&](ParticleItem* item) { return glm::distance(item->node().position(), surface) < 5; });
        };
        EXPECT_TRUE(driver.RunUntil(splashed, 4)) << "world " << world;
    }
    Visit(driver, harbour);
    EXPECT_EQ(planks, Pattern::boards);

    Visit(driver, meadow);
    // The table is shared by the worlds, so leaving the harbour has to undo its change, or the
    // meadow's planks would be drawn as boards.
    EXPECT_EQ(planks, Pattern::planks);
}

TEST(Environment, TheFirstWorldIsDecoratedOnHolidaysOnly) {
    const std::pair<year_month_day, const char*> cases[] = {
        {2027y / 10 / 30, "ghost"}, {2028y / 1 / 9, "presents"}, {2028y / 1 / 10, nullptr}};
    for (const auto& [date, model] : cases) {
        // The date is given at the start, so each case needs a driver of its own.
        Driver driver{{.start = DriverOptions::Start::home, .now = sys_days{date}}};
        const auto spots = Scenes::Instance->Find("world0")->GetAllInChildren<SeasonObject>();
        ASSERT_FALSE(spots.empty());
        const auto decorated = [model = model](SeasonObject* spot) {
            // With a model name, a spot counts when it holds a node of that name. With null, any
            // child counts, so the expected false means that the spots are empty.
            return model ? !!spot->node().Find(model) : !spot->node().children().empty();
        };
        EXPECT_EQ(std::ranges::any_of(spots, decorated), model != nullptr) << int(date.year());
    }
}
