/*
 * Keeps the level's bombs in two forms: stacks, which count what may still be thrown and what has
 * yet to explode, and pools of ready-made bombs, from which each throw takes the next slot. A
 * throw runs through SetBomb and Shoot, then lowers its stack; when a stack other than the sticky
 * one runs out, VerifyNoBombs selects another or notes that the last throw is done. Sticky bombs
 * wait in `bombsPlaced` until ExplodeBombs starts the chain that OnFrame works through.
 * PrepareBombs has to fill the stacks before a throw, and ActivateBombThrow has to allow it.
 */
#include "gameplay/bombs/BombManager.h"

#include "content/bombs/BombTemplates.h"
#include "economy/ads/AdsSystem.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataBombs.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "gameplay/bombs/BombChangeManager.h"
#include "gameplay/bombs/IBomb.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/GameData.h"
#include "gameplay/view/HandsLogic.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/home/MenuHome.h"
#include "ui/level/MenuGameBombs.h"

#include <numeric>

namespace {

constexpr int bonusCount = 10, creativeCount = 50, creativeRockets = 32;
constexpr int throwsPerRing = 5;
constexpr float extraStray = 7;  ///< Added to each axis of an extra bomb's aim, at most.

BombInfo Stack(BombType type, int count) {
    return {type, count, count};
}

bool IsBarrels(const BombInfo& stack) {
    return stack.bombType == BombType::barrel;
}

bool IsBonusLevel() {
    return GameData::data->LevelType == GameData::LvlType::type_bonus;
}

int& BarrelStock() {
    return DataBombs::data->bomb_type_count[BombType::barrel];
}

/// The bombs of a kind that were drawn for this level. Only the basic mode lets the player tap the detonator, so the
/// others take a kind that needs none in place of sticky bombs, which could never go off. From where a rocket level is
/// played, only rockets carry far enough.
int DrawnCount(BombType type) {
    const auto& counts = DataBombs::data->bomb_type_count;
    const LvlMode mode = GameData::data->LevelMode;
    if (mode == LvlMode::basic || CreativeTopMenu::IsCreativeActive) return counts[type];
    if (mode == LvlMode::rocket) {
        // Draws of 3, 2 and 4 in three main kinds become 9 rockets.
        return type == BombType::rocket ? std::accumulate(counts.begin(), counts.begin() + mainBombKinds, 0) : 0;
    }
    if (type == BombType::gen) return 0;
    const BombType standIn = mode == LvlMode::cannon ? BombType::ball : BombType::rocket;
    // 4 sticky and 6 impact bombs drawn make 10 impact bombs in cannon mode.
    return counts[type] + (type == standIn ? counts[BombType::gen] : 0);
}

int ShareRoundedUp(int count, float share) {
    // A positive share of a stack that is not empty gives at least one bomb: 10 at 0.25 is 2.5, so
    // 3.
    return int(std::ceil(float(count) * share));
}

void AskForRing() {
    if (GameData::data->ActiveChanger) BombChangeManager::Instance->ActivateChanger();
}

}  // namespace

Sprite BombManager::SprBombIcons(BombType type) {
    // Indexed by the enum's value, so the names have to keep its order; a kind without a name
    // makes `at` throw.
    constexpr std::array names{"sticky", "timed", "impact", "cluster", "rocket", "bonus_bomb", "barrel"};
    return Sprite::Named(names.at(size_t(type)));
}

void BombManager::OnEnabled() {
    Listen(this, EventName::NewDay, &BombManager::NewDayEvent);
}

void BombManager::BuildPools() {
    bombsPlaced.reserve(bombInstanceCount);
    for (const auto& pool : bombExplosions) {
        for (IBomb* bomb : pool) {
            if (bomb) bomb->BombObject().Destroy();
        }
    }
    for (BombType type : enumValues<BombType>) {
        const NodeTemplate recipe = BombTemplates::Of(type);
        for (Ref<IBomb>& slot : bombExplosions[size_t(type)]) slot = Instantiate(recipe, &node()).Get<IBomb>();
    }
}

void BombManager::ResetBombs() {
    timer = 0;
    isNoBombs = isExplosion = isLast = false;
    // Also when the pools are built afresh: the bombs that it lists are gone then.
    bombsPlaced.clear();
    for (const auto& pool : bombExplosions) {
        for (IBomb* bomb : pool) {
            // A bomb left on something of a world scene went with it. The new ones rest until the next reset.
            if (!bomb) return BuildPools();
            bomb->ResetBomb();
        }
    }
}

void BombManager::PrepareBombs() {
    // Throws stay blocked until ActivateBombThrow's timer has run.
    canThrow = false;
    totalBombCount = 0;
    increasePercent = 0;
    stacks.clear();
    if (IsBonusLevel()) {
        stacks.push_back(Stack(BombType::bonus, bonusCount));
        return;
    }

    const bool allBombs = CreativeTopMenu::IsCreativeActive && CreativeTopMenu::AllBombs;
    for (int kind = 0; kind < mainBombKinds; ++kind) {
        const int count = DrawnCount(BombType(kind));
        totalBombCount += std::max(count, 0);
        if (allBombs || count > 0) stacks.push_back(Stack(BombType(kind), allBombs ? creativeCount : count));
    }
    if (!allBombs) stacks.push_back(Stack(BombType::barrel, BarrelStock()));
    if (CreativeTopMenu::IsCreativeActive && CreativeTopMenu::ForceRocket) {
        stacks = {Stack(BombType::rocket, creativeRockets)};
    }

    RefreshBombsCountSkill();
}

void BombManager::RefreshBombsCountSkill() {
    increasePercent = float(ArtifactsManager::GetArtifactSkillTotalEquippedValue(ArtifactFamily::more_bombs));
    // The last stack, in a usual level the barrels, gets no extra. Each call adds to the count it
    // finds, so a second one would raise it again: 10 at 0.25 gives 13, then 17.
    for (BombInfo& stack : std::span(stacks).first(stacks.size() - 1)) {
        stack.bombLeft = stack.bombCount += ShareRoundedUp(stack.bombCount, increasePercent);
    }
}

void BombManager::ActivateBombThrow() {
    CancelTimer("ActivateBombThrowGo");
    StartTimer("ActivateBombThrowGo", 0.3f, [this] { canThrow = true; });
}

void BombManager::SetBomb(Vector3 throw_direction) {
    if (!canThrow || SelectedStack().bombCount <= 0) return;
    BombInfo& stack = stacks[currentBombStack];
    const BombType type = stack.bombType;

    Platform::Instance->Pulse(Haptic::medium);
    HandsLogic::Instance->HandsThrow();
    TaskCenterManager::CountOnce(TasksWeeklies::throw_explosive, TasksAchievements::throw_explosive);
    if (IsBarrels(stack)) {
        // The stock belongs to the saved data, so a thrown barrel is gone even if the level is not
        // finished.
        --BarrelStock();
        DataBombs::data->Save();
    }

    const Vector3 start = BombThrowStartPos();
    Shoot(type, throw_direction, start, BombThrowStartRot(), false);
    if (type != BombType::gen) {
        // Tested before the deduction: a stack of 10 asks at its first and sixth throw. A count
        // that is not lowered, like the bonus level's 10, asks at each.
        if (stack.bombCount % throwsPerRing == 0) AskForRing();
    } else if (!isExplosion) {
        HandsLogic::Instance->ShowDetonator();
    }
    // Before the charge, which may select another stack and with it another slot counter.
    if (RandomManager::GetChance(ChanceType::chance_2x_count)) {
        // The extra bomb costs nothing from `bombCount` but has yet to explode, so `bombLeft` has
        // to include it.
        ++stack.bombLeft;
        SetBomb(type, start, throw_direction);
    }
    if (!IsBonusLevel() && !(CreativeTopMenu::IsCreativeActive && CreativeTopMenu::UnlimBombs)) DeductBombs(stack);
    MenuGameBombs::Instance->RefreshBombs();
}

// Throws one extra bomb from a given point, with a strayed aim and a random turn. It touches no
// stack; a caller that wants the bomb in `bombLeft` adds it first.
void BombManager::SetBomb(BombType type, Vector3 pos, Vector3 direction) {
    direction += Random::global().InBox(Vector3{extraStray});
    Shoot(type, direction, pos, Random::global().Rotation(), true);
}

void BombManager::Shoot(BombType type, Vector3 direction, Vector3 pos, Quaternion rot, bool multiply) {
    const Ref<IBomb>& bomb = bombExplosions[size_t(type)][bombID[currentBombStack]];
    bomb->ShootBomb(direction, pos, rot, multiply);
    // Listed from the throw on, stuck or not, so the detonator also reaches a bomb in the air. The
    // chain follows the order of the throws.
    if (type == BombType::gen) bombsPlaced.push_back(bomb);
    IncreaseBombID();
}

void BombManager::IncreaseBombID() {
    int& slot = bombID[currentBombStack];
    // After the last slot it starts again at 0, so a long series reuses the earliest bombs.
    slot = (slot + 1) % bombInstanceCount;
}

void BombManager::DeductBombs(BombInfo& stack) {
    // An empty sticky stack stays selected, for its detonator.
    if (--stack.bombCount < 1 && stack.bombType != BombType::gen) VerifyNoBombs();
}

void BombManager::DeductBombLeft(BombType type) {
    // Looked up by kind, because by the time a bomb explodes another stack may be selected.
    const auto stack = std::ranges::find(stacks, type, &BombInfo::bombType);
    if (stack != stacks.end() && !IsBonusLevel()) --stack->bombLeft;
}

void BombManager::VerifyNoBombs() {
    // Barrels need a blast to break them, so a stack of them does not keep the level going. A
    // sticky stack at zero still counts while its bombs are out.
    for (int id = 0; id < std::ssize(stacks); ++id) {
        if (!IsBarrels(stacks[id]) && IsPlayable(stacks[id])) return SelectBombID(id);
    }
    isLast = true;
    HandsLogic::Instance->SetNoBombs();
}

bool BombManager::IsPlayable(const BombInfo& stack) const {
    return stack.bombCount > 0 || (stack.bombType == BombType::gen && !bombsPlaced.empty());
}

bool BombManager::MayThrowBarrels() const {
    if (GameData::data->LevelMode == LvlMode::rocket) return false;  // They would fall far short.
    // Only while something is left to set them off.
    return BombsNonUsedCount() > 0 || (!isExplosion && !bombsPlaced.empty());
}

bool BombManager::IsSpentStickyStackSelected() const {
    const BombInfo stack = SelectedStack();
    return stack.bombType == BombType::gen && stack.bombCount == 0;
}

void BombManager::SelectBombID(int id) {
    if (id < 0 || id >= std::ssize(stacks)) return;
    const BombInfo& stack = stacks[id];
    if (!IsPlayable(stack) || (IsBarrels(stack) && !MayThrowBarrels())) {
        AudioManager::Instance->Play(SndInterface::click_close);
        // An ad is offered just for an empty barrel stack within the day's quota; barrels that may
        // not be thrown now only click.
        if (IsBarrels(stack) && !IsPlayable(stack) && DataBombs::data->barrel_rv_used < RvBarrelMaxPerDay()) {
            AdsSystem::Instance->ShowRewardAd(Guard([this](bool result) { OnAdBarrelFinished(result); }),
                                              AdsRvTypes::add_barrel);
        }
        return;
    }
    AudioManager::Instance->Play(SndInterface::click_select);
    currentBombStack = id;
    HandsLogic::Instance->SetHandsType(stack.bombType);
    MenuGameBombs::Instance->SyncBombs();
}

void BombManager::ExplodeBombs() {
    if (bombsPlaced.empty() || isExplosion) return AudioManager::Instance->Play(SndInterface::click_close);
    AudioManager::Instance->Play(SndInterface::click_select);
    HandsLogic::Instance->SetDetonator();
    isExplosion = true;
    // A full timer sets off the first bomb at the next step instead of after a whole interval.
    timer = timer_exp;
    if (IsSpentStickyStackSelected()) MenuGameBombs::Instance->SyncBombs();
}

void BombManager::OnFrame() {
    // The chain goes first, since its end may set `isLast` for the test below.
    if (isExplosion) StepChain();
    if (!isLast || isNoBombs) return;
    // Goes by `bombLeft` rather than `bombCount`, so that the level waits for bombs in flight or
    // on a burning fuse. The flag then keeps the report from being sent twice.
    isNoBombs = std::ranges::all_of(stacks, [](const BombInfo& s) { return IsBarrels(s) || s.bombLeft < 1; });
    if (isNoBombs) GameLogic::Instance->SetNoBobms();
}

void BombManager::StepChain() {
    if ((timer += Time::deltaTime()) <= timer_exp) return;
    timer = 0;
    // The list is not empty here: a chain starts with at least one bomb and stops at the last.
    // Sticky bombs thrown meanwhile join the end and go off in the same run.
    const Ref<IBomb> bomb = bombsPlaced.front();
    // Removed before the blast, so that anything it calls here sees the rest alone.
    bombsPlaced.erase(bombsPlaced.begin());
    bomb->ExplodeBomb();
    if (!bombsPlaced.empty()) return;
    isExplosion = false;
    AskForRing();
    if (IsSpentStickyStackSelected()) VerifyNoBombs();
}

void BombManager::ReviveRetry(float percent) {
    isLast = isNoBombs = false;
    for (BombInfo& stack : stacks) {
        if (IsBarrels(stack)) continue;
        // Based on the draw without the artifact's extra, and never less than one: 10 drawn at
        // 0.25 give 3.
        stack.bombCount += std::max(ShareRoundedUp(DrawnCount(stack.bombType), percent), 1);
        // A ring's extra bombs may have taken it below zero, which would end the level with bombs still in the air.
        stack.bombLeft = std::max(stack.bombLeft, 0) + stack.bombCount;
    }
    if (IsBarrels(SelectedStack())) currentBombStack = 0;
    HandsLogic::Instance->HandsIdle();
}

void BombManager::RefreshBarrels() {
    // The barrels are stacked last; there are no stacks before the first PrepareBombs.
    if (!stacks.empty() && IsBarrels(stacks.back())) stacks.back().bombCount = BarrelStock();
}

void BombManager::OnAdBarrelFinished(bool result) {
    if (!result) return;
    ++DataBombs::data->barrel_rv_used;
    ++SessionData::data->GameRedBarrelsRVUsed;
    BarrelStock() += RvBarrelAdd();
    DataBombs::data->Save();
    RefreshBarrels();
    MenuGameBombs::Instance->SyncBombs();
    MenuHome::Instance->RefreshMenu();
}

void BombManager::NewDayEvent() {
    DataBombs::data->barrel_rv_used = 0;
    DataBombs::data->Save();
    MenuHome::Instance->RefreshMenu();
}

int BombManager::BombsNonUsedCount() const {
    int count = 0;
    for (const BombInfo& stack : stacks) count += IsBarrels(stack) ? 0 : stack.bombCount;
    return count;
}

Vector3 BombManager::BombThrowStartPos() const {
    return HandsLogic::Instance->BombTransform().position();
}

Quaternion BombManager::BombThrowStartRot() const {
    return HandsLogic::Instance->BombTransform().rotation();
}
