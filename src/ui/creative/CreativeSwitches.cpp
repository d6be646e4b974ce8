/*
 * Puts the panel's static switches back to neutral; being static, they would otherwise outlive the
 * panel that set them.
 */
#include "gameplay/level/ABTestLogic.h"
#include "ui/creative/CreativeTopMenu.h"

void CreativeTopMenu::ResetSwitches() {
    IsCreativeActive = IsCreativeVisibile = RemoveHUD = AllBombs = UnlimBombs = ForceRocket = false;
    LightPower = ThrowPower = BoomPower = 1;
    CameraYoffset = CameraZoffset = CameraFOV = HandsOffset = 0;
    saveValues.clear();
    ABTestLogic::Reset();
}
