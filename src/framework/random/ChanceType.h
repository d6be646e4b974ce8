#pragma once

namespace Quillmere::RandomSystem {

/// The chance bags. Their numbers index the saved positions and seeds, so unused ones keep their place.
enum class ChanceType {
    chance_2x_damage,
    chance_2x_count,
    chance_2x_radius,
    drop_cash_5x,
    frost,
    instakill,
    knock_back,
    shopLootCaseSimple,
    shopLootCaseEpic,
    shopLootCaseSuper,
    stageChestKeyType,
    lootCaseExtra,
    forceEquipWeapon,
    forceEquipGrenade,
    selectExtraLoot,
    attack2x,
    bulletFire,
    bulletExplosion,
    bulletExplosionOnDead,
    bulletFrost,
    chain_equip_ad,
    chain_equip_iap,
};

}  // namespace Quillmere::RandomSystem

using Quillmere::RandomSystem::ChanceType;
