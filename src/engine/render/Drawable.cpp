/*
 * Enabling and disabling end in SetListed, which turns to the renderer only when the state really
 * changes; a listSlot of 0 or more counts as listed.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

void Drawable::SetLayerBelow(Node& root, RenderLayer layer) {
    for (Drawable* drawable : root.GetAllInChildren<Drawable>(Inactive::include)) drawable->layer = layer;
}

void Drawable::SetListed(bool value) {
    if (value == (listSlot >= 0)) return;
    if (value) {
        Renderer::Instance->List(*this);
    } else {
        Renderer::Instance->Unlist(*this);
    }
}
