#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// Runs one level: tallies the damage, leads to the finishing blast or the revive offer, and ends it once.
class GameLogic : public Component, public SingleInstance<GameLogic> {
public:
    void PrepareGame();
    void StartGame();
    void ApplyDamage(double value);
    /// The last bomb has gone off: the revive offer follows once all is quiet.
    void SetNoBobms();
    /// Something fell or broke, so it is not quiet yet.
    void ResetTimerEnd() { timer_end = 0; }
    /// The player's tap on the finishing button.
    void FinishIt();
    /// Gives back that share of the level's bombs.
    void ReviveGame(float percent);
    void GameEnded(bool result);
    /// Stops time, for the revive offer.
    void PauseGame(bool value);
    void RefreshIngameInputID();

    bool IsEnded() const { return isEnded; }
    bool IsPaused() const { return isPaused; }
    bool IsFinishIt() const { return isFinishIt; }
    bool IsNoBombs() const { return isNoBombs; }

private:
    static constexpr float timer_end_delay = 1.25f;  ///< Seconds of quiet before the revive offer.
    static constexpr float connectionDelay = 10;     ///< Seconds between two checks of network time.

    void OnFrame() override;
    /// Damping off, then back shortly, so that the view jumps to its new framing.
    void SnapCamera();
    void ShowFinishIt();
    void FinishItResults();
    void LevelFinishGo() { GameEnded(true); }

    bool isEnded = false, isPaused = false, isNoBombs = false, isFinishIt = false;
    bool lowPassInitState = false;  ///< To go back to after a pause.
    bool checkConnection = false;
    float timer_end = 0, connectionTimer = 0;
};
