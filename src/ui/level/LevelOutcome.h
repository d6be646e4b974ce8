#pragma once

#include <string>

/// What the end of a level is worth, and what it does to the player's progress.
namespace LevelOutcome {

/// Of the level's total health, 0..1.
double DestroyedShare();
/// Names the level being played, such as "4.2 Harbour", or "4. Harbour" before the stage's first win; with
/// `withWord`, as the home hub writes the stage: "Level: 4.2 Harbour", "Level: 4 Harbour". A win that has been
/// counted makes it name the next one.
std::string ProgressLabel(bool withWord = false);

/// Writes the experience and the coins into `SessionData::StageRewards`.
void CalculateRewards(bool win);
/// Eases the next level after a loss, or after a win that took revives or many barrels.
void EaseDifficulty(bool win);
/// Advances the progression, the chests and the tasks. True when the win completes a stage.
bool CountWin();

}  // namespace LevelOutcome
