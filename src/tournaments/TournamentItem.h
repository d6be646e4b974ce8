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

    /// `Item` is this class or one made from it.
    template <class Item = TournamentItem>
    static Item& Build(Widget list, std::string name, bool withGift);

    /// Shows whoever stands at `pos`.
    void RefreshItem(int pos);
    /// Shows the player, wherever they stand. The gift stays the row's own.
    void ForcePlayer();
    /// For when there is no network time.
    void SetDisabled();
    RectTransform& rect() const;
    bool IsPlayer() const { return isPlayer; }

protected:
    /// The place, its cup and its zone, for whoever stands at `pos`.
    void ShowPlace(int pos, bool isPlayer);

    Ref<Label> textExp;

private:
    void Show(int pos);
    void Dress(int pos, bool isPlayer);
    void SelectGift();

    Ref<Panel> imgCard;
    Ref<Label> textPos, textName;
    Ref<Image> imgPos, imgFace, imgZone, imgReward;
    int giftID = 0;
    bool isPlayer = false;
};
