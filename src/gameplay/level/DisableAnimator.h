#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

/// For the end of an animation that should play only once.
class DisableAnimator : public Component {
public:
    void disableAnimator() { node().Get<Animator>()->SetEnabled(false); }
};
