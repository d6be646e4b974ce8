#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// The finishing blast, centred on its node: it destroys what is left of the level and throws the pieces about.
class FinishExplosion : public Component, public SingleInstance<FinishExplosion, SecondInstance::replaces> {
public:
    static void ExplodeFinish();
};
