#pragma once

#include "engine/scene/Component.h"

#include <array>

class Image;
class Label;
class TournamentItemFinish;
class Widget;

/// The small table on the level-end screen: the player's row stands still while the score counts up and the others
/// slide down past it.
class LeagueClimb : public Component {
public:
    static LeagueClimb& Build(Widget area);

    /// Notes the score as it is now: the next climb starts from there.
    void Prepare();
    /// Hides the table until the next `Climb`.
    void Reset();
    /// Without network time it only says so, and is done at once.
    void Climb(bool isTimeSynced, std::function<void()> onDone);
    /// The place shown, from 0.
    int playerPos() const { return shownPos; }

private:
    static constexpr float opponentsOffset = 136;  ///< From row to row.

    void OnCreated() override { Reset(); }
    void OnFrame() override;
    void ShowScore(double score);
    /// With `resorted`, every row is drawn again, since the player has passed someone.
    void PlaceRows(bool resorted);

    Ref<Node> objTable, objRows, objOffline;
    Ref<Image> imgLeague;
    Ref<Label> textLeague, textPosition;
    Ref<TournamentItemFinish> playerItem;
    std::array<Ref<TournamentItemFinish>, 5> opponents;  ///< Enough to fill the window; each shows whoever is passing.

    std::function<void()> done;
    double initScore = 0, tarScore = 0;
    float timer = 0, delay = 0;
    int shownPos = 0;
    float scrolledPos = 0;  ///< The place that is under the player's row.
};
