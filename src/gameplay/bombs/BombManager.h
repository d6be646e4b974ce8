#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "gameplay/bombs/BombInfo.h"

class IBomb;

/// Owns every bomb, in pools built once, and the stacks that the player carries in a level: one for each kind, then
/// the barrels. It throws, runs the detonator's chain, and tells when the player has run out.
class BombManager : public Component, public SingleInstance<BombManager, SecondInstance::replaces> {
public:
    using BombInfo = ::BombInfo;

    static constexpr int bombInstanceCount = 100;  ///< In each kind's pool.

    static Sprite SprBombIcons(BombType type);
    /// Videos a day that give barrels, and the barrels that each gives.
    static constexpr int RvBarrelMaxPerDay() { return 3; }
    static constexpr int RvBarrelAdd() { return 5; }

    /// Puts every bomb to rest in its pool.
    void ResetBombs();
    /// Builds the level's stacks from the saved counts. Nothing can be thrown until `ActivateBombThrow`.
    void PrepareBombs();
    void ActivateBombThrow();
    /// Gives every stack but the barrels that share of its drawn count again, and at least one.
    void ReviveRetry(float percent);
    /// Call it when the barrels in stock have changed.
    void RefreshBarrels();

    /// Throws the next bomb of the selected stack.
    void SetBomb(Vector3 throw_direction);
    /// Throws an extra bomb, which costs nothing and strays a little.
    void SetBomb(BombType type, Vector3 pos, Vector3 direction);
    /// The tap on the detonator.
    void ExplodeBombs();
    /// On the empty barrel stack it offers a video for more.
    void SelectBombID(int id);
    /// A bomb of this kind has exploded.
    void DeductBombLeft(BombType type);

    std::span<const BombInfo> GameBombs() const { return stacks; }
    int CurrentBombStack() const { return currentBombStack; }
    /// Empty between levels, when the selection may point past the new stacks.
    BombInfo SelectedStack() const {
        return currentBombStack < std::ssize(stacks) ? stacks[currentBombStack] : BombInfo{};
    }
    /// As drawn for the level: without barrels, and before the artifacts' share.
    int BombsMaxCount() const { return totalBombCount; }
    /// The artifacts' share of extra bombs; 0.1 is a tenth more.
    float IncreasePercent() const { return increasePercent; }
    /// Still to be thrown, without barrels.
    int BombsNonUsedCount() const;
    int BombPlacedCount() const { return int(bombsPlaced.size()); }
    bool CanThrow() const { return canThrow; }
    /// The detonator's chain is running.
    bool IsExplosion() const { return isExplosion; }
    /// Nothing is left to throw or to detonate, but for barrels.
    bool IsLast() const { return isLast; }
    /// The pose of the bomb in the hand.
    Vector3 BombThrowStartPos() const;
    Quaternion BombThrowStartRot() const;

private:
    static constexpr float timer_exp = 0.1f;  ///< Seconds between two bombs of the chain.

    void OnCreated() override { BuildPools(); }
    void OnEnabled() override;
    void OnFrame() override;
    void NewDayEvent();
    void OnAdBarrelFinished(bool result);

    void BuildPools();
    /// Throws the bomb of `type` in the selected stack's next slot.
    void Shoot(BombType type, Vector3 direction, Vector3 pos, Quaternion rot, bool multiply);
    /// The selected stack's slot counter, round the pool.
    void IncreaseBombID();
    /// Raises every stack but the barrels' by the equipped artifacts' share.
    void RefreshBombsCountSkill();
    void DeductBombs(BombInfo& stack);
    /// Selects the first stack that can still be played, or notes that there is none.
    void VerifyNoBombs();
    void StepChain();
    bool IsPlayable(const BombInfo& stack) const;
    bool MayThrowBarrels() const;
    bool IsSpentStickyStackSelected() const;

    std::array<std::array<Ref<IBomb>, bombInstanceCount>, enumCount<BombType>> bombExplosions;
    std::array<int, mainBombKinds + 1> bombID{};  ///< The next slot, for each stack.
    std::vector<BombInfo> stacks;
    std::vector<Ref<IBomb>> bombsPlaced;  ///< Sticky bombs that wait for the detonator, in the order of their throws.
    int currentBombStack = 0;
    int totalBombCount = 0;
    float increasePercent = 0;
    float timer = 0;  ///< Since the chain's last bomb.
    bool canThrow = false, isExplosion = false, isLast = false;
    bool isNoBombs = false;  ///< The level logic has been told.
};
