/*
 * Measures how hard and how stable levels are by playing them with the bot. The constructor
 * gathers the levels and a fair bomb count for each main kind. Measuring a level first watches it
 * untouched, then plays it with one kind at a time, using a fresh driver for each try so that no
 * state carries over. The variant for several levels spreads this over workers and gets each
 * balance back as JSON.
 */
#include "playtest/LevelSurvey.h"

#include "content/bombs/BombSets.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "framework/data/SessionData.h"
#include "gameplay/destruction/DamagableHuman.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/progress/ProgressManager.h"
#include "playtest/LevelBot.h"
#include "playtest/LevelChoice.h"
#include "playtest/Workers.h"

#include <fmt/format.h>

// These lists decide what survives the trip from a worker through JSON. A field that is not named
// here would arrive with its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelBalance::Kind, bombs, needed, tries)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelBalance, unrest, kinds)

namespace {

constexpr float settling = 1;  ///< Units that a prop may move as it comes to rest.

std::string Tell(const Node& what, Vector3 place, std::string_view how) {
    return fmt::format("{} at ({:.0f}, {:.0f}, {:.0f}) {}", what.name(), place.x, place.y, place.z, how);
}

}  // namespace

// A count of 0 marks a kind that never won, so a balance that has not been measured also counts as
// unwinnable.
bool LevelBalance::IsUnwinnable() const {
    return std::ranges::any_of(kinds, [](const Kind& kind) { return kind.needed == 0; });
}

// With 15 bombs, a win with 4 is easy, since 12 < 15, but one with 5 is not, since 15 < 15 fails.
// Kinds that never won have 0 needed and must be kept out, or they would pass as the easiest.
bool LevelBalance::IsTrivial() const {
    const auto easy = [](const Kind& kind) { return kind.needed > 0 && 3 * kind.needed < kind.bombs; };
    return std::ranges::count_if(kinds, easy) > mainBombKinds / 2;
}

std::string LevelBalance::Describe() const {
    std::string text;
    // The counter runs along with the array, where a kind's position is its bomb type.
    for (int type = 0; const Kind& kind : kinds) {
        const std::string needed = kind.needed > 0 ? std::to_string(kind.needed) : "--";
        const std::string retry = kind.needed > 0 && kind.tries > 1 ? fmt::format(" (try {})", kind.tries) : "";
        text += fmt::format("  {} {:>2}/{}{}", EnumName(BombType(type++)), needed, kind.bombs, retry);
    }
    if (IsUnwinnable()) text += "  UNWINNABLE";
    if (IsTrivial()) text += "  TRIVIAL";
    if (IsUnstable()) text += "  UNSTABLE: " + unrest;
    // Each part begins with two spaces, so the first two characters are a separator with nothing
    // before it.
    return text.substr(2);
}

LevelSurvey::LevelSurvey(DriverOptions given) : options(std::move(given)) {
    options.dataDir.clear();  // Every try starts from a fresh save.
    for (int world = 0; world < ProgressManager::WorldsMaxCount; ++world) {
        const Json record = ReadJsonFile(Engine::AssetPath("worlds") / fmt::format("world{}.json", world));
        // A level's number is its position in the world's list, so the order in the JSON file
        // matters.
        for (int level = 0; const Json& name : record.at("levels")) all.push_back({world, level++, name});
    }
    for (const auto& file : std::filesystem::directory_iterator(Engine::AssetPath("bombsets"))) {
        const BombsData set = ParseBombSet(ReadJsonFile(file));
        // Mixed sets say nothing about how many bombs one kind gets when it is alone.
        if (set.Bombs.size() > 1) continue;
        const int least = ProgressManager::RoundBombCount(int(set.Bombs[0].countRange.Min));
        int& count = bombCounts[size_t(set.Bombs[0].bombType)];
        // Zero means that no set has been seen yet. Sets that give 20 and then 15 leave 15,
        // whatever order the directory lists them in.
        count = count > 0 ? std::min(count, least) : least;
    }
    if (std::ranges::min(bombCounts) == 0) throw std::runtime_error("a kind of bomb has no set of its own");
}

// Cuts the list into `count` even stretches and moves one place further within each. For 10 out of
// 100 levels the stride is 10 and the picks are 0, 11, 22 and so on up to 99. The offset stays
// below the stride, so no level is picked twice and no index passes the end.
std::vector<LevelSurvey::Level> LevelSurvey::Sample(const std::vector<Level>& levels, int count) {
    if (count >= std::ssize(levels)) return levels;
    std::vector<Level> sample;
    for (size_t i = 0, stride = levels.size() / size_t(count); i < size_t(count); ++i) {
        sample.push_back(levels[i * levels.size() / size_t(count) + i % stride]);
    }
    return sample;
}

LevelBalance LevelSurvey::Measure(const Level& level) const {
    LevelBalance balance;
    LevelChoice choice{.world = level.world, .level = level.level, .steady = true, .leadIn = 0};
    {
        Driver driver(options);
        // No lead-in here, so that the watch also covers the first moments of the level.
        StartLevel(driver, choice);
        balance.unrest = FindUnrest(driver, restSeconds);
    }
    for (int type = 0; type < mainBombKinds; ++type) {
        LevelBalance::Kind& kind = balance.kinds[size_t(type)];
        kind.bombs = bombCounts[size_t(type)];
        // The barrel is named with 0 because a kind that is not named may keep its saved count.
        choice.bombs = {{BombType(type), kind.bombs}, {BombType::barrel, 0}};
        choice.leadIn = LevelChoice{}.leadIn;
        // Stops at the first win. During a try `tries` is its index from 0, and afterwards the
        // number of tries made: a win at the second leaves 2, and three failures leave 3 with
        // `needed` still 0.
        for (; kind.needed == 0 && kind.tries < maxTries; ++kind.tries) {
            DriverOptions attempt = options;
            // Gives each try its own seed without overlap between surveys: seed 7 uses 21, 22 and
            // 23, and seed 8 begins at 24.
            attempt.seed = options.seed * maxTries + uint64_t(kind.tries);
            Driver driver(attempt);
            StartLevel(driver, choice);
            LevelBot bot(driver);
            // A player who has lost comes at it from another side.
            for (int turns = 0; turns < kind.tries; ++turns) bot.Turn();
            // Nothing can go wrong after that, and the finishing blast is the costliest part of a level.
            if (bot.PlayUntilFinish()) kind.needed = bot.bombsUsed();
        }
    }
    return balance;
}

void LevelSurvey::Measure(const std::vector<Level>& levels, int jobs,
                          const std::function<void(const Level&, const LevelBalance&)>& done) const {
    RunInWorkers(
        int(levels.size()), jobs, [&](int index) { return Json(Measure(levels[size_t(index)])); },
        [&](int index, const Json& result) { done(levels[size_t(index)], result.get<LevelBalance>()); });
}

std::string LevelSurvey::FindUnrest(Driver& driver, float seconds) {
    const LevelInfo& level = *LevelManager::Instance->CurLvlInfo();
    const auto dummies = level.node().GetAllInChildren<DamagableHuman>();
    std::vector<std::pair<const ObjectBreak*, Vector3>> blocks;
    // Taken before any time passes, as the resting places to compare with.
    for (const ObjectBreak* block : level.Breaks()) blocks.emplace_back(block, block->node().position());

    driver.Run(seconds);
    for (const auto& [block, place] : blocks) {
        // The first thing found is reported and the rest is not looked at. Blocks come first,
        // since they can be named along with the place where they stood.
        if (!block->IsStatic()) return Tell(block->node(), place, "fell");
        if (glm::distance(block->node().position(), place) > settling) return Tell(block->node(), place, "moved");
    }
    for (const DamagableHuman* dummy : dummies) {
        if (dummy->IsRagdoll()) return Tell(dummy->node(), dummy->node().position(), "fell over");
    }
    // Catches damage that left every block in place and every dummy on its feet.
    return SessionData::data->DamageReceived > 0 ? "something was hurt" : "";
}
