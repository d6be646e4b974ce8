#pragma once

namespace Quillmere::EventsSystem {

enum class EventName {
    LevelPrepare,
    LevelStart,
    LevelFinished,  ///< Carries whether it was won.
    LevelEnd,
    LevelTargetUpdate,
    LevelTargetDone,
    LevelDefenceStart,
    LevelDefenceEnd,
    LevelBossStart,
    LevelBossEnd,
    LevelRetry,
    LoadSceneLevel,
    UnloadSceneLevel,
    TimeSyncDone,  ///< Carries whether the clock is synced.
    TouchStart,    ///< Carries the screen position.
    TouchEnd,      ///< Carries the screen position.
    SettingsShow,
    SettingsHide,
    SettingsRefresh,
    SettingsNewLanguage,
    LightingRefresh,
    CurrencyRefresh,  ///< Carries the index of the currency, as a float.
    ProcessingStart,  ///< Carries whether the backdrop is opaque.
    ProcessingEnd,
    PreloadFinished,
    GamePrepared,
    PreloadDelay,
    NewDay,
    NewWeek,
    DateRefresh,
    RefreshUnlocks,
    NewMonth,
    AdsRVClicked,
    AdsRVLoaded,
    DoubleTap,
};

}  // namespace Quillmere::EventsSystem

using Quillmere::EventsSystem::EventName;
