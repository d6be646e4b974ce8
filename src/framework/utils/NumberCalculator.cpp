/*
 * Computes income, prices, experience and bomb strength from the player's saved progress. Hourly
 * income runs in a straight line over the stages, and talent prices are derived from it. Bomb
 * attack and talent value come from GrowthTable, which adds up level gains and remembers the sums
 * between calls. The final attack and radius are worked out for one explosion, with artifact
 * bonuses and a chance of doubling.
 */
#include "framework/utils/NumberCalculator.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/talents/MenuTalents.h"
#include "framework/data/DataBombs.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataUser.h"
#include "framework/random/RandomManager.h"

namespace {

// Indexed by the value of BombType, so the order must follow that enum.
constexpr std::array<double, enumCount<BombType>> BombsInitAttack{10, 15, 20, 12, 17, 25, 30};
constexpr float maxCalcStageCount = 50'000;  ///< Income stops growing here.
constexpr double steepestLevel = 10'000;     ///< The gain of one more upgrade or talent stops growing here.

double PerHour(int stage, double first, double last) {
    if (stage < 0) stage = DataProgress::data->stage_total_done;
    // Stage 25,000 is halfway, so coins running from 10 to 100,000 give 50,005.
    return std::floor(NumberCalculator::Lerp(first, last, float(stage) / maxCalcStageCount));
}

/// A value that gains a little more with each level. A closed form would round differently from adding the gains one
/// by one, so the running sums are remembered instead, for as long as the same growth is asked for.
class GrowthTable {
public:
    struct Growth {
        double start, unit, firstGain, lastGain;  ///< The gains are multiples of `unit`.
        bool operator==(const Growth&) const = default;
    };

    // Extends the sums up to `level` and starts again when the growth differs from the last one.
    // `level` must not be negative; both callers see to that.
    double At(const Growth& growth, int level) {
        if (growth != remembered || sums.empty()) sums.assign(1, growth.start);
        remembered = growth;
        while (int(sums.size()) <= level) {
            // The gain from level n to n + 1 is taken at n / 10,000. For talents the value is 1 at
            // level 0, 2 at level 1 and 3.0299 at level 2.
            const double progress = NumberCalculator::InverseLerp(0, steepestLevel, double(sums.size() - 1));
            sums.push_back(sums.back() +
                           growth.unit * NumberCalculator::Lerp(growth.firstGain, growth.lastGain, progress));
        }
        return sums[level];
    }

private:
    Growth remembered{};
    std::vector<double> sums;
};

}  // namespace

double NumberCalculator::Lerp(double value1, double value2, double time) {
    return (value2 - value1) * std::clamp(time, 0.0, 1.0) + value1;
}

double NumberCalculator::InverseLerp(double min, double max, double value) {
    const double share = (value - min) / (max - min);
    // With `min` equal to `max`, the same value gives 0 / 0, which is not a number and counts as
    // 0; a larger value gives infinity and so 1.
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

double NumberCalculator::FloorTo(double coins, double step) {
    // With a step of 50, 1234 becomes 1200, and 30 becomes 50 instead of 0.
    return std::max(coins - std::fmod(coins, step), step);
}

double NumberCalculator::CoinsPerHour(int stage_done) {
    return PerHour(stage_done, 10, 100'000);
}

double NumberCalculator::DesignsPerHour(int stage_done) {
    return PerHour(stage_done, 2, 1000);
}

double NumberCalculator::GetBombAttack(BombType type, int lvl) {
    // One table for each kind: their bases differ, so a shared table would be rebuilt whenever the
    // kind changed.
    static std::array<GrowthTable, enumCount<BombType>> tables;
    if (lvl < 0) lvl = DataBombs::data->bomb_upgrades[type];
    const double base = BombsInitAttack.at(size_t(type));
    const double start = base + GetTalentValue(DataUser::data->talents_upgrades);
    const double lastGain = MenuTalents::ActiveTalents() ? 30 : 2;
    // A base of 10 without talents starts at 11, since GetTalentValue(0) is 1, and level 1 adds a
    // tenth of the base to make 12.
    return tables[size_t(type)].At({start, base, 0.1, lastGain}, lvl);
}

double NumberCalculator::GetTalentValue(int talentNumber) {
    static GrowthTable table;
    return talentNumber < 0 ? 0 : table.At({1, 1, 1, 300}, talentNumber);
}

double NumberCalculator::GetTalentPrice(int talentNumber) {
    // The whole division gives ten talents in a row one price: 0 to 9 cost 1.5 times the 10 coins
    // of stage 0, which is 15.
    return std::nearbyint(CoinsPerHour(talentNumber / 10) * 1.5);
}

double NumberCalculator::GetUpgradeExp() {
    const float progress = Clamp01(float(DataUser::data->user_level) / 100);
    // Level 0 costs 300, level 50 costs 900, and from level 100 on it stays at 1500.
    return UserExpPerLvl() * std::floor(progress * 12 + 3);
}

double NumberCalculator::GetFinalBombAttack(double initAttack) {
    const float bonus = ArtifactsManager::GetArtifactSkillTotalEquippedValue(ArtifactFamily::attack);
    const double attack = bonus * initAttack + initAttack;
    // The doubling comes after the artifacts and so doubles their bonus too: 100 with a bonus of
    // 0.25 is 125 or 250.
    return RandomManager::GetChance(ChanceType::chance_2x_damage) ? 2 * attack : attack;
}

float NumberCalculator::GetFinalBombRadius(float initRadius) {
    const float bonus = ArtifactsManager::GetArtifactSkillTotalEquippedValue(ArtifactFamily::radius);
    const float radius = bonus * initRadius + initRadius;
    return RandomManager::GetChance(ChanceType::chance_2x_radius) ? 2 * radius : radius;
}
