#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Lets a clip switch its own animator off when it ends, so that a pose that only holds costs nothing.
class AnimDisable : public Component {
public:
    /// Nothing before the component was created.
    void DisableAnim();

private:
    void OnCreated() override;

    Ref<Animator> myAnim;
    bool animPrepared = false;
};
