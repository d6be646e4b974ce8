#pragma once

#include "engine/scene/Component.h"
#include "features/packs/PackRewardState.h"

class Image;
class Label;
class Panel;
class PushButton;
class Widget;

/// One pack's row: what it holds, and the button that unlocks or claims it.
class PackRewardsItem : public Component {
public:
    /// It is called "Pack" and its id, and its button "Action".
    static PackRewardsItem& Add(Widget column, int id);
    explicit PackRewardsItem(int id) : packID(id) {}

    void PreparePack(int type);
    void SetTaskState(PackRewardState state);

private:
    void PackAction();

    int packTypeID = 0, packID;
    Ref<Panel> imgCard;
    Ref<Image> imgPack;
    Ref<Node> rewardTransform, imgMark, imgLocked;
    Ref<PushButton> butPackAction;
    Ref<Label> textPack, textAction;
};
