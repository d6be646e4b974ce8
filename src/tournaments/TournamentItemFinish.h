#pragma once

#include "tournaments/TournamentItem.h"

/// A row of the small league table on the level-end screen. While the player's score climbs it is told only what
/// changed, and draws only that.
class TournamentItemFinish : public TournamentItem {
public:
    static TournamentItemFinish& Build(Widget list, std::string name);

    /// Shows whoever stands at table position `id`.
    void PrepareItem(int id);
    int ItemID() const { return itemID; }
    /// The player's own row, wherever they stand.
    void ForcePlayer();
    /// The score as it climbs.
    void RefreshExp(double value);
    /// The place, counted from 0.
    void RefreshPos(int pos);
    void Visibility(bool value);

private:
    int itemID = -1;
};
