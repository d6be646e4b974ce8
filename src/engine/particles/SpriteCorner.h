#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/WorldVertex.h"

/// One corner of a blended quad; `place` is 0..1 across the picture.
inline WorldVertex SpriteCorner(Vector3 position, Vector2 place, ParticleSprite sprite, Color color, float glow) {
    return {.position = position,
            .face = place,
            .color = color.Packed(),
            .pattern = uint8_t(sprite),
            .glow = uint8_t(Clamp01(glow) * 255)};
}
