#pragma once

#include "content/hands/HandsRig.h"
#include "engine/scene/SingleInstance.h"

/// Decides what the two first-person hands hold and do: the left has the detonator, the right throws.
class HandsLogic : public Component, public SingleInstance<HandsLogic> {
public:
    explicit HandsLogic(HandsRig rig) : rig(std::move(rig)) {}

    void PrepareHands();
    /// With `prewarm` they are gone at once.
    void HideHands(bool prewarm);
    /// Call it once the bomb manager has selected the stack.
    void SetHandsType(BombType newType);
    void HandsIdle();
    void HandsThrow();
    void ShowDetonator() { isDetonator = true; }
    /// Presses it.
    void SetDetonator();
    void SetNoBombs();

    void FinishIt();
    void FinishItPress();
    void FinishSuccess();

    /// Where the kind in hand is thrown from.
    Node& BombTransform() const { return *rig.bombThrowTransforms[int(bombType)]; }

    const HandsRig rig;

private:
    static constexpr float throwSeconds = 0.5f;
    /// Units. The camera leaps to the level as it starts, which would fling the hands off the screen for a second.
    static constexpr float maxSway = 1.2f;

    void OnCreated() override;
    void OnFrame() override;
    void ShowBomb();
    /// Clears every trigger of hand 0, the detonator's, or hand 1, the throwing one.
    void ResetAnimTriggers(int id);
    void HideBombs();
    void SwitchDetonator(bool on);
    /// Leaves it standing at the edge of the screen, without the hand.
    void ParkDetonator(bool parked);
    void BeginFinishStep(std::string_view animation, bool showButton);

    BombType bombType = BombType::gen;
    bool isDetonator = false;  ///< The detonator is out.
    bool isSuccess = false;    ///< The finish has begun: no more idling or throwing.
    bool enableLerp = false;   ///< The hands sway.
    Vector3 curPos;
    Vector3 tarPos;  ///< Where in the world the anchor was in the last frame.
};
