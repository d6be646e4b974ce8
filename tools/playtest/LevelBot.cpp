/*
 * Plays one level through the driver's taps and swipes. PlayUntilFinish repeats a cycle: a volley
 * of throws, a tap on the detonator, a wait until the damage stands still, and a turn. Targets and
 * the detonator are found by casting rays through a grid of screen points. `pending` holds the
 * throws aimed since it was last cleared, so that BestTarget can allow for them, and is emptied
 * once they have had their effect. `thrown` counts the bombs of the level and is reset by
 * PlayLevel.
 */
#include "playtest/LevelBot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "framework/control/ControlManager.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/Layers.h"
#include "gameplay/view/CameraFollow.h"
#include "playtest/BlastPlan.h"
#include "playtest/Driver.h"

#include <fmt/format.h>

namespace {

constexpr int volley = 2;            ///< Bombs between two looks at the damage.
constexpr int patience = 4;          ///< Volleys in a row in which nothing may happen.
constexpr float longestLevel = 600;  ///< Seconds; a bonus level never runs out of bombs.
constexpr float sightReach = 2000;
constexpr float strayDepth = 20;  ///< Units; a surface this far behind the target is another wall.
constexpr int lastBombs = 6;      ///< With so few left it is clear whether they will do.
// Shares of the screen's width and height, from the bottom left; on 540 by 960 pixels `middle` is
// (270, 528).
const Vector2 middle{0.5f, 0.55f}, skyPoint{0.03f, 0.88f};

Vector2 OnScreen(Vector2 share) {
    return share * Vector2{Platform::Instance->screenSize()};
}

Ray RayThrough(Vector2 point) {
    return Camera::main()->ScreenPointToRay(point);
}

bool IsOverInterface(Vector2 point) {
    return Interface::Instance->IsOverInterface(point);
}

bool IsOverDetonator(Vector2 point) {
    return Physics::Instance->Raycast(RayThrough(point), sightReach, Layers::maskDetonator).has_value();
}

/// The detonator sways, and may still be coming up: a throw keeps clear of it by a margin.
bool IsNearDetonator(Vector2 point) {
    constexpr float margin = 0.06f;
    // Tests the point and four around it. The margin is a share of each side: on 540 by 960
    // pixels, about 32 to the sides and 58 up and down.
    constexpr std::array<Vector2, 5> offsets{{{}, {-margin, 0}, {margin, 0}, {0, -margin}, {0, margin}}};
    return std::ranges::any_of(offsets, [&](Vector2 offset) { return IsOverDetonator(point + OnScreen(offset)); });
}

std::optional<Vector3> BuildingAt(Vector2 point) {
    const auto hit = Physics::Instance->Raycast(RayThrough(point), sightReach, Layers::maskPutBomb);
    // The first thing hit decides: where terrain is in front, a building behind it does not count.
    return hit && hit->collider->node().layer() != Layers::terrain ? std::optional(hit->point) : std::nullopt;
}

double DamageShare() {
    // Needs a total above zero. Damage of 500 out of 2000 gives 0.25, and damage beyond the total
    // still gives 1.
    return std::min(SessionData::data->DamageReceived / SessionData::data->TotalHealth, 1.0);
}

/// The middle of what shows of the detonator.
std::optional<Vector2> FindDetonator() {
    // Averages the grid points in the lower half of the screen that hit the detonator and are free
    // of the interface. Hits at 0.47, 0.50 and 0.53 of the width give 0.50.
    Vector2 sum;
    float count = 0;
    for (float y = 0.02f; y < 0.5f; y += 0.02f) {
        for (float x = 0.02f; x < 1; x += 0.03f) {
            const Vector2 point = OnScreen({x, y});
            if (!IsOverDetonator(point) || IsOverInterface(point)) continue;
            sum += point;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

bool IsOver() {
    const GameLogic& logic = *GameLogic::Instance;
    // A pause counts too, so that the loops stop throwing when play is interrupted.
    return logic.IsFinishIt() || logic.IsEnded() || logic.IsPaused();
}

bool BombsUnderWay() {
    return std::ranges::any_of(BombManager::Instance->GameBombs(), [](const BombInfo& stack) {
        // A stack with `bombLeft` 5 and `bombCount` 3 counts as having bombs out. Barrels are left
        // aside.
        return stack.bombType != BombType::barrel && stack.bombLeft > stack.bombCount;
    });
}

}  // namespace

LevelBot::Outcome LevelBot::PlayLevel() {
    const int64_t firstFrame = driver.frames();
    thrown = 0;
    PlayUntilFinish();

    const GameLogic& logic = *GameLogic::Instance;
    // Taken before the finishing tap, so the figures describe the level as the bot left it.
    Outcome outcome{
        .bombsUsed = thrown, .bombsLeft = BombManager::Instance->BombsNonUsedCount(), .damageShare = DamageShare()};
    if (logic.IsFinishIt()) {
        TapFinish();
        // If the end does not come within 6 seconds, the result keeps its default.
        if (driver.RunUntil([&] { return logic.IsEnded(); }, 6)) outcome.result = Result::won;
    } else if (logic.IsNoBombs()) {
        outcome.result = Result::outOfBombs;
    }
    // Time on the game's clock, not the computer's: 3600 frames are 60 seconds. It includes the
    // finishing tap and the wait after it.
    outcome.seconds = float(driver.frames() - firstFrame) * Driver::frameSeconds;
    return outcome;
}

bool LevelBot::PlayUntilFinish() {
    const BombManager& bombs = *BombManager::Instance;
    const int64_t lastFrame = driver.frames() + int64_t(longestLevel / Driver::frameSeconds);
    driver.RunUntil([&] { return bombs.CanThrow() && ControlManager::Instance->inputActive(); }, 5);
    FollowHint();

    // A volley that does something sets `idle` back to 0; four fruitless ones in a row end the
    // loop. The time limit is looked at between volleys, so the last one may run past it.
    for (int idle = 0; !IsOver() && !bombs.IsLast() && idle < patience && driver.frames() < lastFrame;) {
        idle = PlayVolley() ? 0 : idle + 1;
        if (aim == Aim::sky) continue;
        Settle(0.6f);
        if (!IsOver() && !bombs.IsLast()) Turn();
    }
    // A longer quiet time than between volleys, so that late damage can still bring the finish
    // before it is asked for.
    Settle(1.6f);
    return GameLogic::Instance->IsFinishIt();
}

bool LevelBot::PlayVolley() {
    if (aim == Aim::skilled) AddBarrelIfBehind();
    bool acted = false;
    // A failed throw ends the volley early; `Throw` stands last so that no bomb goes once the
    // level is over.
    for (int i = 0; i < volley && !IsOver() && Throw(); ++i) {
        acted = true;
        driver.Run(0.55f);
        if (CameraFollow::Instance->IsFollowingRocket()) RideRocket();
    }
    if (BombManager::Instance->BombPlacedCount() > 0 && !IsOver()) {
        driver.Run(1);  // Until the last has stuck.
        // Setting off bombs that stuck in an earlier volley also counts as having acted.
        acted |= Detonate();
    }
    return acted;
}

void LevelBot::RideRocket() {
    driver.RunUntil([] { return IsOver() || !CameraFollow::Instance->IsFollowingRocket(); });
    driver.Run(1.5f);  // The camera draws back.
    pending.clear();
}

void LevelBot::AddBarrelIfBehind() {
    const BombManager& bombs = *BombManager::Instance;
    const int left = bombs.BombsNonUsedCount(), inHand = bombs.CurrentBombStack();
    const BombInfo& barrels = bombs.GameBombs().back();
    // An empty slot would offer a video.
    if (barrels.bombType != BombType::barrel || barrels.bombCount <= 0 || left == 0 || left > lastBombs) return;
    // Compares the damage still needed with the share of bombs left. With 4 of 10 bombs the limit
    // is 0.32: at 60% damage 0.4 is missing and the barrel is used, at 75% only 0.25 is and it is
    // not. `Select` comes last because it taps.
    if (1 - DamageShare() < 0.8 * left / bombs.BombsMaxCount() || !Select(int(bombs.GameBombs().size()) - 1)) return;
    Throw();
    driver.Run(2);  // Until it lies still.
    pending.clear();
    // Goes back to the stack held before, or the volley would go on with the barrels.
    Select(inHand);
}

bool LevelBot::Select(int stack) {
    const std::string slot = fmt::format("MenuGameBombs/Bomb{}", stack);
    // Asked first because a tap by path throws when the control stays out of reach.
    if (IsOver() || !driver.CanTap(slot)) return false;
    driver.Tap(slot);
    driver.Run(0.4f);
    return BombManager::Instance->CurrentBombStack() == stack;
}

void LevelBot::FollowHint() {
    // The hint takes every tap until it has seen a long enough swipe.
    for (int tries = 0; tries < 3 && IsOverInterface(OnScreen(middle)); ++tries) {
        // Goes out and back to where it began.
        Swipe({middle, middle + Vector2{0.12f, 0}, middle}, 0.65f);
    }
}

void LevelBot::Turn() {
    if (GameData::data->LevelMode == LvlMode::basic) Swipe({{0.75f, middle.y}, {0.2f, middle.y}}, 0.14f);
}

void LevelBot::Swipe(std::initializer_list<Vector2> path, float secondsEach) {
    // Moves for each leg, one per frame's worth of time: 0.14 seconds make 8. The path needs at
    // least one point, where the finger goes down.
    const int moves = int(secondsEach / Driver::frameSeconds);
    driver.Press(OnScreen(*path.begin()));
    for (const Vector2* to = path.begin() + 1; to != path.end(); ++to) {
        for (int i = 1; i <= moves; ++i) driver.MoveTo(OnScreen(Lerp(to[-1], *to, float(i) / float(moves))));
    }
    driver.Release();
    driver.Run(1.5f);
}

bool LevelBot::Throw() {
    if (BombManager::Instance->SelectedStack().bombCount <= 0) return false;
    if (aim == Aim::sky) return TapToThrow(OnScreen(skyPoint));
    // The detonator comes up after the first sticky bomb: a throw aimed before it shows could end on it.
    if (BombManager::Instance->BombPlacedCount() > 0) driver.RunUntil([] { return FindDetonator().has_value(); }, 1.5f);
    const Target target = BestTarget();
    // With nothing worth hitting in view, the bomb still goes, towards a fixed point above the
    // origin.
    return ThrowAt(target.worth > 0 ? target.point : Vector3{0, 10, 0});
}

bool LevelBot::ThrowAt(Vector3 point) {
    pending.emplace_back(BombManager::Instance->SelectedStack().bombType, point);
    return TapToThrow(Camera::main()->WorldToScreenPoint(point));
}

bool LevelBot::TapToThrow(Vector2 point) {

    const BombManager& bombs = *BombManager::Instance;
    const size_t stack = bombs.CurrentBombStack();
    // A copy, because the count is compared after the tap. The stack's index is kept as well, so
    // the same stack is read again whichever is selected by then: 5 before and 4 after means a
    // bomb left.
    const BombInfo before = bombs.SelectedStack();
    // Worked out before the tap, which can change both answers. For bonus bombs it is the only
    // sign of a throw.
    const bool reachesLevel = ControlManager::Instance->inputActive() && !IsOverInterface(point);
    driver.Tap(point);
    // Bonus bombs are not counted down.
    const bool left =
        before.bombType == BombType::bonus ? reachesLevel : bombs.GameBombs()[stack].bombCount < before.bombCount;
    thrown += left;
    return left;
}

bool LevelBot::Detonate() {
    // `continue` still runs the wait in the loop's head, so a detonator that is not yet in view
    // gets six looks, a quarter of a second apart. Once it is found there is one tap, and its
    // effect is the answer.
    for (int tries = 0; tries < 6 && !IsOver(); ++tries, driver.Run(0.25f)) {
        const std::optional<Vector2> detonator = FindDetonator();
        if (!detonator) continue;
        const int placed = BombManager::Instance->BombPlacedCount();
        driver.Tap(*detonator);
        return BombManager::Instance->IsExplosion() || BombManager::Instance->BombPlacedCount() < placed;
    }
    return false;
}

void LevelBot::TapFinish() {
    driver.Run(1);
    driver.Tap(OnScreen(middle));
}

void LevelBot::Settle(float quiet) {
    driver.RunUntil([] { return IsOver() || !BombsUnderWay(); }, 10);
    // No real damage equals -1, so at least one quiet spell is waited out. If damage reads 100,
    // then 140, then 140 again, the loop stops after two spells; twelve are the limit.
    double damage = -1;
    for (int waits = 0; waits < 12 && !IsOver() && damage != SessionData::data->DamageReceived; ++waits) {
        damage = SessionData::data->DamageReceived;
        driver.Run(quiet);
    }
    pending.clear();
}

LevelBot::Target LevelBot::BestTarget() const {
    BlastPlan plan;
    // The plan hears of the throws under way first, so that a new bomb is weighed with them in
    // mind.
    for (const auto& [type, point] : pending) plan.Expect(type, point);
    const BombType type = BombManager::Instance->SelectedStack().bombType;
    Target best;
    for (float y = 0.2f; y < 0.88f; y += 0.02f) {
        for (float x = 0.05f; x < 1; x += 0.045f) {
            const Vector2 point = OnScreen({x, y});
            const std::optional<Vector3> hit = BuildingAt(point);
            if (!hit) continue;
            double worth = plan.Worth(type, *hit);
            // The worth can only shrink below, so a point that does not beat the best is dropped
            // before more rays are cast.
            if (worth <= best.worth) continue;
            // A throw strays, and one that passes the edge of the building is lost.
            for (Vector2 stray : {Vector2{-0.025f, 0}, {0.025f, 0}, {0, -0.015f}}) {
                const std::optional<Vector3> beside = BuildingAt(point + OnScreen(stray));
                // Each stray that misses or lands on another wall costs a quarter: 100 becomes 75
                // after one, and about 42 after all three.
                if (!beside || glm::distance(*beside, *hit) > strayDepth) worth *= 0.75;
            }
            // The interface and detonator are tested last, and so only for points that would win.
            if (worth > best.worth && !IsOverInterface(point) && !IsNearDetonator(point)) best = {*hit, worth};
        }
    }
    return best;
}
