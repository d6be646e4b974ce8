#include "playtest/LevelBot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "framework/control/ControlManager.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/Barrel.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Driver.h"

namespace {

constexpr int volley = 3;            ///< Bombs between two looks at the damage.
constexpr int patience = 4;          ///< Volleys in a row in which nothing may happen.
constexpr float longestLevel = 600;  ///< Seconds; a bonus level never runs out of bombs.
constexpr float blastReach = 20, sightReach = 2000;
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

/// The middle of what shows of the detonator.
std::optional<Vector2> FindDetonator() {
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
    return logic.IsFinishIt() || logic.IsEnded() || logic.IsPaused();
}

bool BombsUnderWay() {
    return std::ranges::any_of(BombManager::Instance->GameBombs(), [](const BombInfo& stack) {
        return stack.bombType != BombType::barrel && stack.bombLeft > stack.bombCount;
    });
}

}  // namespace

LevelBot::Outcome LevelBot::PlayLevel() {
    const int64_t firstFrame = driver.frames();
    thrown = 0;
    PlayUntilFinish();

    const GameLogic& logic = *GameLogic::Instance;
    Outcome outcome{.bombsUsed = thrown,
                    .bombsLeft = BombManager::Instance->BombsNonUsedCount(),
                    .damageShare = std::min(SessionData::data->DamageReceived / SessionData::data->TotalHealth, 1.0)};
    if (logic.IsFinishIt()) {
        TapFinish();
        if (driver.RunUntil([&] { return logic.IsEnded(); }, 6)) outcome.result = Result::won;
    } else if (logic.IsNoBombs()) {
        outcome.result = Result::outOfBombs;
    }
    outcome.seconds = float(driver.frames() - firstFrame) * Driver::frameSeconds;
    return outcome;
}

void LevelBot::PlayUntilFinish() {
    const BombManager& bombs = *BombManager::Instance;
    const int64_t lastFrame = driver.frames() + int64_t(longestLevel / Driver::frameSeconds);
    driver.RunUntil([&] { return bombs.CanThrow() && ControlManager::Instance->inputActive(); }, 5);
    FollowHint();

    for (int idle = 0; !IsOver() && !bombs.IsLast() && idle < patience && driver.frames() < lastFrame;) {
        bool acted = false;
        for (int i = 0; i < volley && !IsOver() && Throw(); ++i) {
            acted = true;
            driver.Run(0.55f);
        }
        if (bombs.BombPlacedCount() > 0 && !IsOver()) {
            driver.Run(1);  // Until the last has stuck.
            acted |= Detonate();
        }
        idle = acted ? 0 : idle + 1;
        if (aim == Aim::sky) continue;
        Settle(0.6f);
        if (!IsOver() && !bombs.IsLast()) Turn();
    }
    Settle(1.6f);
}

void LevelBot::FollowHint() {
    // The hint takes every tap until it has seen a long enough swipe.
    for (int tries = 0; tries < 3 && IsOverInterface(OnScreen(middle)); ++tries) {
        Swipe({middle, middle + Vector2{0.12f, 0}, middle}, 0.65f);
    }
}

void LevelBot::Turn() {
    if (GameData::data->LevelMode == LvlMode::basic) Swipe({{0.75f, middle.y}, {0.2f, middle.y}}, 0.14f);
}

void LevelBot::Swipe(std::initializer_list<Vector2> path, float secondsEach) {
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
    const Target target = BestTarget();
    return ThrowAt(target.worth > 0 ? target.point : Vector3{0, 10, 0});
}

bool LevelBot::ThrowAt(Vector3 point) {
    pending.push_back(point);
    return TapToThrow(Camera::main()->WorldToScreenPoint(point));
}

bool LevelBot::TapToThrow(Vector2 point) {
    const BombManager& bombs = *BombManager::Instance;
    const size_t stack = bombs.CurrentBombStack();
    const BombInfo before = bombs.SelectedStack();
    const bool reachesLevel = ControlManager::Instance->inputActive() && !IsOverInterface(point);
    driver.Tap(point);
    // Bonus bombs are not counted down.
    const bool left =
        before.bombType == BombType::bonus ? reachesLevel : bombs.GameBombs()[stack].bombCount < before.bombCount;
    thrown += left;
    return left;
}

bool LevelBot::Detonate() {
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
    double damage = -1;
    for (int waits = 0; waits < 12 && !IsOver() && damage != SessionData::data->DamageReceived; ++waits) {
        damage = SessionData::data->DamageReceived;
        driver.Run(quiet);
    }
    pending.clear();
}

LevelBot::Target LevelBot::BestTarget() const {
    Target best;
    for (float y = 0.2f; y < 0.88f; y += 0.02f) {
        for (float x = 0.05f; x < 1; x += 0.045f) {
            const Vector2 point = OnScreen({x, y});
            const auto hit = Physics::Instance->Raycast(RayThrough(point), sightReach, Layers::maskPutBomb);
            if (!hit || hit->collider->node().layer() == Layers::terrain) continue;
            const double worth = Worth(hit->point);
            if (worth > best.worth && !IsOverInterface(point) && !IsOverDetonator(point)) best = {hit->point, worth};
        }
    }
    return best;
}

double LevelBot::Worth(Vector3 point) const {
    constexpr double barrelWorth = 6, supportWorth = 0.15;
    double worth = 0;
    for (const ObjectBreak* block : LevelManager::Instance->CurLvlInfo()->Breaks()) {
        if (block->IsBreak()) continue;
        const Vector3 offset = block->node().position() - point;
        const float nearness = 1 - InverseLerp(blastReach / 4, blastReach * 1.25f, glm::length(offset));
        if (nearness > 0) {
            // A block on the ground is three times as strong.
            worth += nearness * (block->node().Get<Barrel>() ? barrelWorth : block->IsOnGround() ? 0.4 : 1);
        } else if (block->IsStatic() && offset.y > 0 && std::hypot(offset.x, offset.z) < blastReach) {
            worth += supportWorth;
        }
    }
    for (Vector3 taken : pending) worth *= Lerp(0.3f, 1.f, glm::distance(taken, point) / blastReach);
    return worth;
}
