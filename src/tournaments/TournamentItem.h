#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Panel;
class RectTransform;
class Widget;

/// One row of the league's table, on the league's screen or the level-end screen.
class TournamentItem : public Component {
public:
    static constexpr float height = 112;

    static TournamentItem& Build(Widget list, std::string name, bool withGift);

    /// Shows whoever stands at `pos`.
    void RefreshItem(int pos);
    /// Shows the player, wherever they stand. The gift stays the row's own.
    void ForcePlayer();
    /// For when there is no network time.
    void SetDisabled();
    RectTransform& rect() const;

private:
    void Show(int pos);
    void Dress(int pos, bool isPlayer);
    void SelectGift();

    Ref<Panel> imgCard;
    Ref<Label> textPos, textName, textExp;
    Ref<Image> imgPos, imgFace, imgZone, imgReward;
    int giftID = 0;
};
