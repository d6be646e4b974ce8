#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IResetable.h"

class MeshRenderer;

/// Gives its node's renderer another material for as long as anything is inside its node's trigger.
class OverlayMaterial : public Component, public IResetable {
public:
    MaterialPtr mat_overlay;

    void Reset() override { SetCount(0); }

private:
    void OnCreated() override;
    void OnTrigger(Collider&) override { SetCount(count + 1); }
    void SetCount(int value);

    Ref<MeshRenderer> rend;
    MaterialPtr mat_init;
    int count = 0;
};
