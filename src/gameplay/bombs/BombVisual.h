#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MeshRenderer;

/// On a bomb model held up to the player. So near, the rim that picks a thrown bomb out against the buildings would
/// read as an outline, so the held one goes without.
class BombVisual : public Component {
public:
    explicit BombVisual(MeshRenderer& renderer) : m_Renderer(renderer) {}

    /// Clears the silhouette colour of the model's material, on this model alone.
    void HideSilouhette();

private:
    Ref<MeshRenderer> m_Renderer;
};
