/*
 * Recipes for the particle layers that effects are put together from. Most start as a `Burst`,
 * sized by a `reach` that scales sizes, speeds and distances together, and then have their motion
 * and look filled in by small helpers. `Upwards`, `Level` and `Steady` instead take a finished
 * layer by value and return a changed copy. Later assignments replace earlier ones, so the order
 * of steps matters, both inside a recipe and when these are chained.
 */
#include "content/effects/EffectLayers.h"

#include "engine/render/MeshBuilder.h"

namespace EffectLayers {
namespace {

const Gradient fadeLate{{0.5f, Color{}}, {1, Color{1, 1, 1, 0}}};
// Pops to full size within the first 8% of a life, and holds nearly all of it until 70%.
const Curve shrinkLate{{0, 0.6f}, {0.08f, 1}, {0.7f, 0.95f}, {1, 0}};

// Emits all `count` particles at once, after `delay` seconds. The cap equals the count, so a layer
// that is to emit more must raise it, as `Steady` does.
ParticleSettings Burst(int count, Spread lifetime, Spread size, float delay = 0) {
    return {.maxParticles = count,
            .duration = delay,
            .slowerWhenLarger = true,
            .bursts = {{delay, count}},
            .lifetime = lifetime,
            .size = size};
}

/// Fast at first, coming to rest about `reach` from the start.
void Scatter(ParticleSettings& layer, Spread reach, float drag) {
    // Under drag, a particle travels its starting speed divided by the drag in all. For a reach of
    // 10 at a drag of 18 it must start at 180.
    layer.drag = drag;
    layer.speed = {reach.min * drag, reach.max * drag};
}

/// Unlit balls one unit across, coloured from the rim inwards.
void MakeBalls(ParticleSettings& layer, bool faceted, Gradient facing) {
    // Built on the first call and then shared by all layers of balls. The radius of 0.5 makes a
    // particle's size its diameter.
    static const MeshPtr round = MeshBuilder().Smooth().Sphere({}, 0.5f, 14).Build();
    static const MeshPtr rough = MeshBuilder().Ball({}, 0.5f, 1, 0.03f).Build();
    static const MaterialPtr unlit = MakeMaterial({.shading = Shading::unlit, .fog = false});
    layer.mesh = faceted ? rough : round;
    layer.material = unlit;
    layer.facing = std::move(facing);
}

void Toss(ParticleSettings& layer, float reach) {
    layer.radius = reach * 0.2f;
    // Without gravity these speeds would carry a piece 3 / 3.2 = 0.94 to 5.5 / 3.2 = 1.72 times
    // the reach. Gravity is a fixed 130 rather than a share of the reach, so small tosses drop
    // sooner in proportion than large ones.
    layer.speed = {reach * 3, reach * 5.5f};
    layer.drag = 3.2f;
    layer.towardsCamera = reach * 0.7f;
    layer.gravity = 130;
    layer.sizeOverLife = shrinkLate;
}

}  // namespace

ParticleSettings Flash(float reach, Color color) {
    // Sizes are measured across, so twice the reach covers it on either side.
    ParticleSettings layer = Burst(1, 0.15f, 2 * reach);
    layer.colors = {color};
    layer.sizeOverLife = {{0, 0.55f}, {0.3f, 1}, {0.7f, 0.9f}, {1, 0.3f}};
    layer.sprite = ParticleSprite::flash;
    layer.towardsCamera = reach * 0.55f;
    return layer;
}

ParticleSettings Glow(float reach, Color color) {
    ParticleSettings layer = Burst(1, 0.2f, 2 * reach);
    layer.colors = {color};
    layer.colorOverLife = {{0.1f, Color{1, 1, 1, 0.6f}}, {1, Color{1, 1, 1, 0}}};
    layer.glow = 0.45f;
    // The layers are stacked by this distance. For one reach, smoke lies at 0.4, the flash at
    // 0.55, fire at 1.9, its core at 2.7, and the glow and shockwave in front at 3.
    layer.towardsCamera = reach * 3;
    return layer;
}

ParticleSettings Shockwave(float reach, Color color, float delay) {
    ParticleSettings layer = Burst(1, 0.3f, 2 * reach, delay);
    layer.colors = {color};
    // Opens fast and then slows: 60% of the full width after a fifth of its life, and 85% by the
    // middle.
    layer.sizeOverLife = {{0, 0.2f}, {0.2f, 0.6f}, {0.5f, 0.85f}, {1, 1}};
    layer.colorOverLife = {{0.2f, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}};
    layer.sprite = ParticleSprite::ring;
    layer.glow = 0.25f;
    layer.towardsCamera = reach * 3;
    return layer;
}

ParticleSettings Fire(int count, float reach, FireColors colors) {
    ParticleSettings layer = Burst(count, {0.32f, 0.44f}, {reach * 0.75f, reach * 1.0f});
    layer.shape = ParticleSettings::Shape::wreath;
    layer.radius = reach * 0.15f;
    Scatter(layer, {reach * 0.42f, reach * 0.62f}, 18);
    // Negative, so the fire rises. It grows with the reach, so that large and small fires keep the
    // same shape.
    layer.gravity = -reach * 8;
    layer.sizeOverLife = {{0, 0.3f}, {0.16f, 0.92f}, {0.35f, 1}, {0.65f, 0.8f}, {1, 0}};
    layer.towardsCamera = reach * 1.9f;
    MakeBalls(layer, false, {{0.25f, colors.rim}, {1, colors.middle}});
    return layer;
}

ParticleSettings FireCore(float reach, FireColors colors) {
    // Size, radius and lift stay at 0.85 of the reach, while the values set below are shares of
    // the full one.
    ParticleSettings layer = Fire(4, reach * 0.85f, colors);
    layer.lifetime = {0.3f, 0.38f};
    Scatter(layer, {reach * 0.06f, reach * 0.2f}, 18);
    layer.towardsCamera = reach * 2.7f;
    // Its outer colour is the middle colour of `Fire`, so the core blends into the flames around
    // it. The mesh and material from `MakeBalls` are kept.
    layer.facing = {{0.25f, colors.middle}, {0.9f, colors.core}};
    return layer;
}

ParticleSettings Smoke(int count, float reach, Color light, Color dark) {
    // Starts 0.03 seconds after the fire and lives at least 0.75, when the fire is gone after 0.44
    // at most. That leaves the smoke to be seen alone.
    ParticleSettings layer = Burst(count, {0.75f, 1.1f}, {reach * 0.48f, reach * 0.78f}, 0.03f);
    layer.shape = ParticleSettings::Shape::wreath;
    layer.radius = reach * 0.12f;
    Scatter(layer, {reach * 0.3f, reach * 0.68f}, 11);
    layer.gravity = -reach * 7;
    layer.spin = {-50, 50};
    layer.sizeOverLife = {{0, 0.25f}, {0.14f, 0.85f}, {0.35f, 1}, {0.65f, 0.72f}, {1, 0}};
    layer.towardsCamera = reach * 0.4f;
    MakeBalls(layer, true, {{0.1f, dark}, {0.95f, light}});
    return layer;
}

ParticleSettings Puff(int count, float reach, Color light, Color dark) {
    ParticleSettings layer = Smoke(count, reach, light, dark);
    layer.radius = 0;
    // Only the reach gets shorter. The drag is passed back in, since `Scatter` derives the speed
    // from it.
    Scatter(layer, {reach * 0.1f, reach * 0.42f}, layer.drag);
    return layer;
}

ParticleSettings Sparks(int count, float reach, Color color) {
    ParticleSettings layer = Burst(count, {0.3f, 0.55f}, {reach * 0.03f, reach * 0.05f});
    Scatter(layer, {reach * 0.7f, reach * 1.3f}, 6);
    // Light pull that scales with the reach, so that the sparks' arcs look alike at any size.
    layer.gravity = reach * 1.5f;
    layer.colors = {color, color.Mixed({}, 0.7f)};
    layer.sizeOverLife = {{0.5f, 1}, {1, 0.2f}};
    layer.colorOverLife = fadeLate;
    layer.sprite = ParticleSprite::disc;
    layer.stretch = 0.05f;
    layer.towardsCamera = reach * 0.7f;
    return layer;
}

ParticleSettings Glitter(int count, float reach, ParticleSprite sprite, std::vector<Color> colors) {
    ParticleSettings layer = Burst(count, {0.6f, 1.1f}, {reach * 0.12f, reach * 0.22f});
    Scatter(layer, {reach * 0.55f, reach * 1.1f}, 6);
    layer.gravity = reach * 1.4f;
    layer.spin = {-280, 280};
    layer.colors = std::move(colors);
    layer.sizeOverLife = shrinkLate;
    layer.sprite = sprite;
    layer.towardsCamera = reach * 0.5f;
    return layer;
}

ParticleSettings Chunks(int count, float reach, Spread size, std::vector<Color> colors) {
    // An uneven four-sided outline, so that the tumbling pieces do not look like boxes. Shared by
    // all layers of chunks.
    static const MeshPtr lump =
        MeshBuilder().Prism({}, {{-0.34f, -0.22f}, {-0.24f, 0.26f}, {0.2f, 0.2f}, {0.34f, -0.26f}}, 0.42f).Build();
    // `size` is used as given and is not multiplied by the reach, so the caller has to match the
    // two.
    ParticleSettings layer = Burst(count, {0.7f, 1.15f}, size);
    Toss(layer, reach);
    layer.spin = {200, 560};
    layer.colors = std::move(colors);
    layer.mesh = lump;
    return layer;
}

ParticleSettings Drops(int count, float reach, Spread size, Color light, Color dark) {
    ParticleSettings layer = Burst(count, {0.6f, 0.95f}, size);
    Toss(layer, reach);
    MakeBalls(layer, false, {{0.3f, dark}, {1, light}});
    return layer;
}

ParticleSettings Upwards(ParticleSettings layer, float degrees) {
    layer.shape = ParticleSettings::Shape::cone;
    layer.coneAngle = degrees;
    // Lowering only the slowest speed widens the range, which fills the column from its foot to
    // its tip. Speeds of 30 to 55 become 13.5 to 55.
    layer.speed.min *= 0.45f;
    return layer;
}

ParticleSettings Level(ParticleSettings layer) {
    layer.shape = ParticleSettings::Shape::circle;
    return layer;
}

// Turns a burst into a continuous stream. It sets the shape itself, so `Upwards` or `Level` must
// come after it to have an effect.
ParticleSettings Steady(ParticleSettings layer, float rate) {
    // Room for all that can be alive at once, with a little to spare for rounding down: a rate of
    // 20 and a life of up to 0.44 give 8 + 2 = 10.
    layer.maxParticles = int(rate * layer.lifetime.max) + 2;
    // `Burst` leaves the delay here, which is often 0, and a loop needs a length.
    layer.duration = 1;
    layer.looping = layer.playOnEnable = true;
    layer.slowerWhenLarger = false;
    layer.shape = ParticleSettings::Shape::sphere;
    // Otherwise the burst would go off again with each loop, on top of the stream.
    layer.bursts.clear();
    layer.rate = rate;
    layer.towardsCamera = 0;
    return layer;
}

}  // namespace EffectLayers
