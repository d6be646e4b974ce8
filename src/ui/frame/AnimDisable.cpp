/*
 * Switches off the animator of its own node, once creation has looked it up.
 */
#include "ui/frame/AnimDisable.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

void AnimDisable::OnCreated() {
    myAnim = node().Get<Animator>();
    animPrepared = true;
}

void AnimDisable::DisableAnim() {
    if (animPrepared && myAnim) myAnim->SetEnabled(false);
}
