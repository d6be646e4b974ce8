#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// A bomb or a glove that sways in front of a sunburst, in the upper half of the preview camera's view.
class SkinPreview : public Component {
public:
    /// `type` is a skin type of `SkinsManager`. Destroy its node to take it away.
    static SkinPreview& Build(Node& camera, int type, const MaterialPtr& material);
    static MaterialPtr LockedMaterial();

private:
    void OnFrame() override;

    Ref<Node> model, sunburst;
};
