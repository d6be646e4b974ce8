#pragma once

#include "engine/scene/Component.h"

/// Batches the still scenery below it for drawing, once, when it is created.
class StaticCombine : public Component {
public:
    void Bake();

private:
    void OnCreated() override { Bake(); }
};
