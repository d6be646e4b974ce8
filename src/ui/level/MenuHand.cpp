/*
 * Draws a hand at the pointer while the secondary button is held, and scales it as touches begin
 * and lift. `OnFrame` drives it all: it opens or closes the screen, starts the animations and
 * moves the hand. Where the scene settings leave it off, the component is disabled on creation.
 */
#include "ui/level/MenuHand.h"

#include "engine/anim/Easing.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/config/SceneSettings.h"
#include "ui/kit/Kit.h"

void MenuHand::Build() {
    constexpr float pressSeconds = 0.1f, pressedScale = 0.84f;
    Widget hand = MenuCanvas::Overlay(node(), MenuLayer::debug).Icon("hand", 220).At(0, 0).Bind(handTransform);
    // The pivot is the point that is placed at the pointer and the centre of scaling, so the
    // fingertip stays put while the hand shrinks.
    hand.rect().SetPivot({0.25f, 0.92f});  // The fingertip.
    anim_hand = hand.Add<Animator>();
    const auto add = [&](const char* name, float from, float to) {
        const auto pose = [=](float seconds) {
            hand.node().SetLocalScale(Lerp(from, to, Ease::Out(seconds / pressSeconds)));
        };
        anim_hand->AddState({.name = name, .duration = pressSeconds, .pose = pose});
    };
    add("idle", pressedScale, 1);
    add("press", 1, pressedScale);
}

void MenuHand::OnCreated() {
    SetEnabled(SceneSettings::current().ActiveHAND);
}

void MenuHand::ShowHand() {
    // `OnFrame` calls this on each frame that the button is held, so the animation starts only
    // when `Open` returns true; otherwise it would cut off a press.
    if (Open()) anim_hand->Play("idle", 1);
}

void MenuHand::OnFrame() {
    const Input& input = *Input::Instance;
    input.secondaryHeld() ? ShowHand() : HideHand();
    if (!isShow) return;
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::began) anim_hand->Play("press");
        if (touch.lifted()) anim_hand->Play("idle");
    }
    // At 60 frames a second the hand covers 10 / 60, about 17%, of the distance per frame; from
    // 0.1 seconds a frame it jumps all the way. Unscaled time keeps it following in slow motion.
    const float share = Clamp01(followRate * Time::unscaledDeltaTime());
    handTransform->SetPosition(glm::mix(handTransform->position(), Vector3{input.pointer(), 0}, share));
}
