/*
 * Edits a copy of the material and hands that to the renderer, so the material it had stays
 * untouched.
 */
#include "gameplay/bombs/BombVisual.h"

#include "engine/render/MeshRenderer.h"

void BombVisual::HideSilouhette() {
    const Material& shown = *m_Renderer->material();
    if (shown.silhouette.a == 0) return;
    Material plain = shown;
    plain.silhouette = {0, 0, 0, 0};
    m_Renderer->SetMaterial(MakeMaterial(plain));
}
