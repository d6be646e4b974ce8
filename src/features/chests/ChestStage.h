#pragma once

#include "engine/scene/Component.h"
#include "features/Rattle.h"
#include "features/chests/ChestState.h"

#include <functional>

class ChestIcon;
class Label;
class Panel;
class RectTransform;
class Widget;

/// One chest on the level-chest track.
class ChestStage : public Component {
public:
    /// It is called "Chest" and its place on the track.
    static ChestStage& Add(Widget track, int place, std::function<void()> onTap);

    /// Shows the chest with that number, closed.
    void PrepareChest(int number);
    void SetChestState(ChestState state);
    int number() const { return chestNumber; }
    ChestIcon& icon() const { return *img_chest; }
    RectTransform& MyRect() const;

    /// Starts it rattling. The screen steps it, because a card that is scrolled out of sight hears no frames.
    void OpenChest() { rattle.Start(); }
    /// True in the frame in which the lid flies open.
    bool StepOpening();

private:
    Ref<Panel> imgCard;
    Ref<ChestIcon> img_chest;
    Ref<Label> text_lvl, text_kind, text_wins;
    Ref<Node> objRays, objTick;

    int chestNumber = 0;
    Rattle rattle;
};
