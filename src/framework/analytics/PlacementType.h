#pragma once

namespace Quillmere::AnalyticSystem {

/// The screen the player is in. The names are sent to the analytics service.
enum class PlacementType {
    Home,
    Ingame,
    Shop,
    Upgrades,
    SpecialOffersShow,
    SpecialOffersMenu,
    RewardPacks,
    ProgressRewards,
    AdsRewards,
    LevelChests,
    TasksCenter,
    DailyRewards,
    FortuneWheel,
    PatrolRewards,
    PatrolRewardsQuick,
    ChainOffers,
    Talents,
    Artifacts,
    BonusLevels,
    GamePlay,
    GameSecondChance,
    GameFinished,
    Tournaments,
};

}  // namespace Quillmere::AnalyticSystem

using Quillmere::AnalyticSystem::PlacementType;
