#pragma once

#include "engine/scene/Component.h"

class Label;
class Panel;
class Widget;

/// One look's card on the skins screen. A tap wears an unlocked look; a locked one is selected, and can then be bought.
class SkinCase : public Component {
public:
    static SkinCase& Add(Widget grid, int typeID, int caseID);

    void UpdateSkinCase();
    void Deactivate();

private:
    enum class State { inUse, unlocked, forCoins, forVideo };

    State state() const;
    void ShowState(State shown);
    void Select();
    void Activate();
    void Action();
    void AdsSkinUnlockCallback(bool result);
    void UnlockCase(bool result);
    void FinishChoice();

    int case_type = 0, case_id = 0;
    bool selected = false;
    Ref<Label> text;
    Ref<Panel> background, textPlate;
    Ref<Node> objAction, objLock, objRing;
};
