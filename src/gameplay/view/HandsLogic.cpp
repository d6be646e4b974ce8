/*
 * Turns the selected bomb kind and the state of the placed bombs into animator triggers and
 * visible props for two hands. PrepareHands resets them for a level and starts the sway;
 * SetHandsType then picks a kind, and HandsThrow plays its throw and sets a timer that returns to
 * HandsIdle. Two flags steer this: isDetonator says whether the detonator hand takes part for the
 * gen kind, and isSuccess, set by the finish steps, blocks idling and throwing until PrepareHands
 * clears it.
 */
#include "gameplay/view/HandsLogic.h"

#include "content/bombs/BombLooks.h"
#include "content/hands/HandSkins.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/bombs/BombVisual.h"
#include "gameplay/level/GameData.h"
#include "ui/creative/CreativeTopMenu.h"

namespace {

using namespace HandStates;

bool SelectedStackHasBombs() {
    return BombManager::Instance->SelectedStack().bombCount > 0;
}

bool StickyBombsPlaced() {
    return BombManager::Instance->BombPlacedCount() > 0;
}

bool Detonating() {
    return BombManager::Instance->IsExplosion();
}

// For gen, black and bonus the throwing hand is enough; for any other kind both hands play that
// kind's animations.
bool TakesBothHands(BombType type) {
    return type != BombType::gen && type != BombType::black && type != BombType::bonus;
}

/// Of several requests within one frame, the last holds.
void Trigger(Animator* hand, std::string_view state) {
    hand->ResetTriggers();
    hand->SetTrigger(state);
}

void PlayNow(Animator* hand, std::string_view state, float normalizedTime = 0) {
    hand->ResetTriggers();
    hand->Play(state, normalizedTime);
}

}  // namespace

void HandsLogic::OnCreated() {
    HideHands(true);
}

void HandsLogic::PrepareHands() {
    HideBombs();
    SwitchDetonator(false);
    rig.finishButton->SetActive(false);
    for (int id : {0, 1}) ResetAnimTriggers(id);

    for (int type = 0; type < mainBombKinds; ++type)
        rig.rend_bombs[size_t(type)]->SetMaterial(BombLooks::Chosen(BombType(type)));
    for (MeshRenderer* bomb : rig.rend_bombs) bomb->node().Get<BombVisual>()->HideSilouhette();
    constexpr int handsSkinType = 5;
    const MaterialPtr skin = HandSkin(GameData::data->cur_skin[handsSkinType]);
    for (MeshRenderer* part : rig.rends) part->SetMaterial(skin);
    rig.obj_helicopter->SetActive(GameData::data->LevelMode == LvlMode::helicopter);

    isDetonator = isSuccess = false;
    // Starting from the anchor's present place keeps OnFrame from seeing the jump since the hands
    // last swayed.
    tarPos = rig.floatTransform->position();
    curPos = node().ToLocal(tarPos);
    enableLerp = true;
}

void HandsLogic::HideHands(bool prewarm) {
    CancelTimer("HandsIdle");
    enableLerp = false;
    for (Animator* hand : {rig.detonatorHand, rig.throwingHand})
        prewarm ? PlayNow(hand, hidden, 1) : Trigger(hand, hidden);
    if (!prewarm) return;
    HideBombs();  // Or a fuse would spark on below the screen.
    rig.rend_cannon->SetEnabled(false);
    rig.obj_helicopter->SetActive(false);
    SwitchDetonator(false);
}

void HandsLogic::SetHandsType(BombType newType) {
    if (bombType == BombType::gen && newType != BombType::gen) {
        // Going from gen to black with the detonator out leaves it on screen at its rest place;
        // going to ball puts it away. SwitchDetonator moves it back to the grip, so parking has to
        // come second.
        const bool keepInReach = std::exchange(isDetonator, false) && !TakesBothHands(newType);
        SwitchDetonator(keepInReach);
        ParkDetonator(keepInReach);
    }
    rig.rend_cannon->SetEnabled(newType == BombType::ball);
    HideBombs();
    bombType = newType;
    ShowBomb();

    if (TakesBothHands(newType)) {
        SwitchDetonator(false);
    } else if (newType == BombType::gen && StickyBombsPlaced() && !Detonating()) {
        isDetonator = true;
    } else {
        Trigger(rig.detonatorHand, hidden);
    }
    HandsIdle();
}

void HandsLogic::HandsIdle() {
    if (isSuccess) return;
    const std::string_view idle = idle_names[int(bombType)];
    const bool holdsDetonator = bombType == BombType::gen && isDetonator;
    if (holdsDetonator) SwitchDetonator(true);
    if (holdsDetonator || TakesBothHands(bombType)) Trigger(rig.detonatorHand, idle);
    Trigger(rig.throwingHand, SelectedStackHasBombs() ? idle : hidden);
    ShowBomb();
}

void HandsLogic::HandsThrow() {
    if (isSuccess) return;
    // If the throwing hand is still blending between states, both hands enter the throw state
    // directly; otherwise they get a trigger.
    const auto start = rig.throwingHand->inTransition()
                           ? [](Animator* hand, std::string_view state) { PlayNow(hand, state); }
                           : Trigger;
    const bool sticky = bombType == BombType::gen;
    if (sticky) SwitchDetonator(true);
    if ((sticky && isDetonator) || TakesBothHands(bombType)) start(rig.detonatorHand, throw_names[int(bombType)]);
    start(rig.throwingHand, throw_names[int(bombType)]);

    HideBombs();
    // Restarting the timer counts the half second from the latest throw, so an earlier throw's
    // idle does not cut a quick second one short.
    CancelTimer("HandsIdle");
    StartTimer("HandsIdle", throwSeconds, [this] { HandsIdle(); });
}

void HandsLogic::SetDetonator() {
    // The exchange makes the press happen once, as a further call finds the flag false. A
    // detonator parked without a hand is simply put away.
    if (std::exchange(isDetonator, false)) {
        Trigger(rig.detonatorHand, press);
    } else if (rig.rend_detonator->node().parent() == rig.detonatorRest) {
        SwitchDetonator(false);
    }
}

void HandsLogic::SetNoBombs() {
    HideBombs();
    Trigger(rig.throwingHand, hidden);
    // A pending HandsIdle could still pose the detonator hand for the last kind, over the gen idle
    // set below.
    CancelTimer("HandsIdle");
    if (!StickyBombsPlaced()) return Trigger(rig.detonatorHand, hidden);

    // Whatever was thrown last: without the detonator these bombs would never go off, nor the level end.
    isDetonator = true;
    SwitchDetonator(true);
    rig.rend_cannon->SetEnabled(false);
    Trigger(rig.detonatorHand, idle_names[int(BombType::gen)]);
}

void HandsLogic::FinishIt() {
    BeginFinishStep(finish_it_idle, true);
}

void HandsLogic::FinishItPress() {
    for (Animator* hand : {rig.detonatorHand, rig.throwingHand}) Trigger(hand, finish_it_press);
}

void HandsLogic::FinishSuccess() {
    BeginFinishStep(like, false);
}

void HandsLogic::ResetAnimTriggers(int id) {
    (id == 0 ? rig.detonatorHand : rig.throwingHand)->ResetTriggers();
}

void HandsLogic::BeginFinishStep(std::string_view animation, bool showButton) {
    isSuccess = true;
    CancelTimer("HandsIdle");
    for (int id : {0, 1}) ResetAnimTriggers(id);
    for (Animator* hand : {rig.detonatorHand, rig.throwingHand}) Trigger(hand, animation);
    SwitchDetonator(false);
    rig.rend_cannon->SetEnabled(false);
    rig.finishButton->SetActive(showButton);
    HideBombs();
}

void HandsLogic::ShowBomb() {
    // This turns on one model and hides none, so a change of kind needs HideBombs first, as in
    // SetHandsType.
    if (SelectedStackHasBombs()) rig.rend_bombs[int(bombType)]->node().SetActive(true);
}

void HandsLogic::HideBombs() {
    for (MeshRenderer* bomb : rig.rend_bombs) bomb->node().SetActive(false);
}

void HandsLogic::SwitchDetonator(bool on) {
    // Even when switched off it goes back to the grip, so the parent check in SetDetonator holds
    // only while it is parked.
    ParkDetonator(false);
    rig.rend_detonator->node().SetActive(on);
}

void HandsLogic::ParkDetonator(bool parked) {
    Node& detonator = rig.rend_detonator->node();
    Node* place = parked ? rig.detonatorRest : rig.detonatorGrip;
    if (detonator.parent() != place) detonator.SetParent(place, false);
}

void HandsLogic::OnFrame() {
    if (!enableLerp) return;
    // tarPos still holds the anchor from the frame before, so the hands trail its movement; that
    // is why the new place is stored last.
    Vector3 target = node().ToLocal(tarPos);
    // A length of 3 is scaled by 1.2 / 3 = 0.4 down to 1.2, while 0.6 gets a factor of 1. The
    // divisor is at least 1.2, so a zero target causes no division by zero.
    target *= maxSway / std::max(maxSway, glm::length(target));
    if (CreativeTopMenu::IsCreativeActive) target.z += CreativeTopMenu::HandsOffset;
    curPos = Lerp(curPos, target, Time::deltaTime());
    node().SetLocalPosition(curPos);
    tarPos = rig.floatTransform->position();
}
