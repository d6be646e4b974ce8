// What a frame costs before GL is involved.

#include "benchmarks/ReferenceWorld.h"
#include "benchmarks/Scenarios.h"
#include "content/Content.h"
#include "content/level/LevelBuilder.h"
#include "content/scenery/World.h"
#include "economy/upgrades/MenuUpgrades.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/data/SaveComponents.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/LevelBot.h"

#include <deque>
#include <unordered_set>

namespace {

constexpr float blastSeconds = 10, idleSeconds = 30;

/// Serves the heaviest level with a twin standing next to it.
void ServeTwice() {
    const int world = heaviestLevel.world;
    Blueprint twins = Content::Instance->ReadBlueprint(World{world}.levels.at(heaviestLevel.level));
    Bounds box;
    for (const Blueprint::Block& block : twins.blocks) {
        box.Include(block.frame.origin - block.model->mesh()->bounds().extents());
        box.Include(block.frame.origin + block.model->mesh()->bounds().extents());
    }
    const Vector3 aside = Axis::right * (box.extents().x + 1);
    for (size_t i = 0, count = twins.blocks.size(); i < count; ++i) {
        Blueprint::Block twin = twins.blocks[i];
        twins.blocks[i].frame.origin -= aside;
        twin.frame.origin += aside;
        if (twin.heavyBody >= 0) twin.heavyBody += twins.heavyBodies;
        twins.blocks.push_back(twin);
    }
    twins.heavyBodies *= 2;
    Resources::Instance->Serve(Content::LevelPath(world, heaviestLevel.level), [=](const std::string&) {
        return std::make_shared<NodeTemplate>("Level", [=](Node& root) { BuildLevel(root, twins, world); });
    });
}

struct Blast {
    Samples frames;  ///< The first has the blast itself.
    Samples referenceSteps;
    int pieces = 0;

    double ratio() const { return frames.mean() / referenceSteps.mean(); }
};

/// The CPU time of the finishing blast itself, which frees the pieces.
double Fire() {
    return ThreadSecondsOf([] { GameLogic::Instance->FinishIt(); });
}

/// Takes the reference world's steps a second at a time between the game's seconds, so that whatever else the machine
/// does weighs on both sides of the ratio alike, and each side still finds its own data in the caches.
Blast TimeBlast(Driver& driver, double firing, ReferenceWorld& reference) {
    Blast blast{.pieces = reference.pieces()};
    for (int second = 1; second <= int(blastSeconds); ++second) {
        std::ranges::copy(TimeFrames(driver, 1), std::back_inserter(blast.frames));
        while (double(blast.referenceSteps.size()) * Time::physicsStep < second) {
            blast.referenceSteps.push_back(ThreadSecondsOf([&] { reference.Step(); }));
        }
    }
    blast.frames.front() += firing;
    return blast;
}

/// The level alone, twice with its twin beside it and alone again, so that a load that rises or falls over the runs
/// weighs on both sides of `growth` alike. Each run is set against its own reference world of the single level's
/// pieces: the copies for the twins are taken at the first blast, and all do the same work.
struct Blasts {
    Blast once, twins[2], again;

    double growth() const { return (twins[0].ratio() + twins[1].ratio()) / (once.ratio() + again.ratio()); }
};

/// One run, with the twin beside the level if `twice`. A single level's run makes its own reference world, and fills
/// `forTwins` up to `copies` with more of the same for the twins' runs that follow; a twins' run takes the first.
Blast BlastHeaviestLevel(bool twice, std::deque<ReferenceWorld>& forTwins, size_t copies) {
    Driver driver;
    if (twice) ServeTwice();
    StartLevel(driver, heaviestLevel);
    AwaitFinish(driver);
    const double firing = Fire();
    if (twice) {
        Blast blast = TimeBlast(driver, firing, forTwins.front());
        forTwins.pop_front();
        return blast;
    }
    ReferenceWorld reference;
    while (forTwins.size() < copies) forTwins.emplace_back();
    return TimeBlast(driver, firing, reference);
}

Blasts BlastHeaviestLevel() {
    std::deque<ReferenceWorld> forTwins;
    Blasts blasts;
    blasts.once = BlastHeaviestLevel(false, forTwins, std::size(blasts.twins));
    for (Blast& twins : blasts.twins) twins = BlastHeaviestLevel(true, forTwins, 0);
    blasts.again = BlastHeaviestLevel(false, forTwins, 0);
    return blasts;
}

struct Idle {
    double frameSeconds;
    int64_t allocations;
};

Idle StayIdle(Driver& driver) {
    TimeFrames(driver, 10);  // Whatever was arriving comes to rest.
    const int frames = int(idleSeconds / Driver::frameSeconds);
    const int64_t before = Allocations();
    const double seconds = ThreadSecondsOf([&] {
        for (int i = 0; i < frames; ++i) WholeFrame(driver);
    });
    return {seconds / frames, Allocations() - before};
}

Idle IdleAtHome() {
    Driver driver(FullHome());
    return StayIdle(driver);
}

/// All that is measured against the reference world, in one run.
void Frames(benchmark::State& state) {
    for (auto _ : state) {
        const Blasts blasts = BlastHeaviestLevel();
        const Blast& once = blasts.once;
        const Idle home = IdleAtHome();
        const double step = once.referenceSteps.mean();
        state.counters = {{"blast_pieces", once.pieces},
                          {"blast_ms", once.frames.mean() * 1e3},
                          {"blast_p99_ms", once.frames.percentile(99) * 1e3},
                          {"blast_worst_ms", once.frames.percentile(100) * 1e3},
                          {"reference_step_ms", step * 1e3},
                          {"blast_ratio", once.ratio()},
                          {"growth", blasts.growth()},
                          {"idle_ms", home.frameSeconds * 1e3},
                          {"idle_ratio", home.frameSeconds / step}};
    }
}
SCENARIO(Frames);

/// The sum over all the idle frames, not a mean that could round to nothing.
void IdleAllocations(benchmark::State& state) {
    for (auto _ : state) {
        const int64_t atHome = IdleAtHome().allocations;
        Driver driver;
        StartLevel(driver, heaviestLevel);
        state.counters["idle_allocations"] = double(atHome + StayIdle(driver).allocations);
    }
}
SCENARIO(IdleAllocations);

/// Of the main scene and the level's, inactive ones included.
std::vector<Component*> AllComponents() {
    std::vector<Component*> all;
    for (Node* scene : {&Scenes::Instance->activeScene(), &LevelManager::Instance->CurLvlInfo()->node().scene()}) {
        std::ranges::copy(scene->GetAllInChildren<Component>(Inactive::include), std::back_inserter(all));
    }
    return all;
}

/// Components that appear while three bombs of each kind fly and go off.
void Throws(benchmark::State& state) {
    for (auto _ : state) {
        size_t created = 0;
        for (int kind = 0; kind < mainBombKinds; ++kind) {
            Driver driver;
            StartLevel(driver, {heaviestLevel.world, heaviestLevel.level, {{BombType(kind), 60}}});
            LevelBot bot(driver);
            const std::vector<Component*> before = AllComponents();
            std::unordered_set<Component*> known(before.begin(), before.end());
            for (int turn = 0; turn < 10; ++turn) {
                if (turn < 3 && !bot.Throw()) throw std::runtime_error("no bomb left the hand");
                if (turn == 5 && BombManager::Instance->BombPlacedCount() > 0) bot.Detonate();
                driver.Run(0.7f);
                for (Component* component : AllComponents()) created += known.insert(component).second;
            }
        }
        state.counters["throw_objects"] = double(created);
    }
}
SCENARIO(Throws);

void LevelLoad(benchmark::State& state) {
    for (auto _ : state) {
        // From another world, so that its scenery is built too and the old level is taken down.
        Driver driver;
        StartLevel(driver, {.world = heaviestLevel.world == 0 ? 1 : 0});
        DataProgress::data->world_id = heaviestLevel.world;
        DataProgress::data->lvl_id = heaviestLevel.level;
        state.counters["level_load_s"] = ThreadSecondsOf([&] {
            LevelManager::Instance->PrepareMainLevel();
            if (!driver.RunUntil([] { return LevelManager::Instance->LevelReady(); })) {
                throw std::runtime_error("the level does not load");
            }
            WholeFrame(driver);
        });
    }
}
SCENARIO(LevelLoad);

/// Includes the one round in which the formulas first meet the new levels.
double ResetAndRedraw(Driver& driver, int level) {
    constexpr int rounds = 20;
    std::ranges::fill(DataBombs::data->bomb_upgrades, level);
    DataUser::data->talents_upgrades = level;
    return ThreadSecondsOf([&] {
        for (int round = 0; round < rounds; ++round) {
            BombManager::Instance->ResetBombs();
            MenuUpgrades::Instance->RefreshMenu();
            driver.Step();
        }
    });
}

void LateGame(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver(FullHome());
        MenuUpgrades::Instance->ShowMenu({});
        driver.Run(1);
        Samples fresh, late;
        for (int i = 0; i < 15; ++i) {
            late.push_back(ResetAndRedraw(driver, 5000));
            fresh.push_back(ResetAndRedraw(driver, 0));
        }
        state.counters["late_game_ratio"] = late.percentile(50) / fresh.percentile(50);
    }
}
SCENARIO(LateGame);

}  // namespace
