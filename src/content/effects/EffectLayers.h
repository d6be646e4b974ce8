#pragma once

#include "engine/particles/ParticleSettings.h"

/// The layers that effects are made of. Each is one burst; `reach` is how far from the middle it gets, in units.
namespace EffectLayers {

struct FireColors {
    Color core = Color::Hex(0xFFF6B0), middle = Color::Hex(0xFFB02E), rim = Color::Hex(0xF0452A);
};

/// A spiky star that is gone in a blink.
ParticleSettings Flash(float reach, Color color = Color::Hex(0xFFF3B0));
ParticleSettings Glow(float reach, Color color = Color::Hex(0xFFD04A));
/// A ring that races outwards.
ParticleSettings Shockwave(float reach, Color color = {}, float delay = 0);
/// The bulk of a fire ball, and the bright heart in front of it.
ParticleSettings Fire(int count, float reach, FireColors colors = {});
ParticleSettings FireCore(float reach, FireColors colors = {});
/// A ring of balls that swell, rise and shrink.
ParticleSettings Smoke(int count, float reach, Color light = {}, Color dark = Color::Hex(0xB9B0D0));
/// The same as one lump.
ParticleSettings Puff(int count, float reach, Color light = {}, Color dark = Color::Hex(0xB9B0D0));
/// Streaks.
ParticleSettings Sparks(int count, float reach, Color color = Color::Hex(0xFFE98A));
/// Twinkling or tumbling sprites that drift down.
ParticleSettings Glitter(int count, float reach, ParticleSprite sprite, std::vector<Color> colors);
/// Spinning lumps that are thrown out and fall.
ParticleSettings Chunks(int count, float reach, Spread size, std::vector<Color> colors);
/// Round drops that are thrown out and fall.
ParticleSettings Drops(int count, float reach, Spread size, Color light, Color dark);

/// Sends a layer up like a fountain, no further than `degrees` off the upright.
ParticleSettings Upwards(ParticleSettings layer, float degrees);
/// Sends a layer out in a level ring.
ParticleSettings Level(ParticleSettings layer);
/// Makes a layer pour out of a moving node for as long as that is active.
ParticleSettings Steady(ParticleSettings layer, float rate);

}  // namespace EffectLayers
