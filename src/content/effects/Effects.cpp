/*
 * Builds the short effects as lists of particle layers, and hangs running emitters and a trail on
 * a node. The functions start from the layer presets and override the fields where they differ, so
 * an untouched field keeps the preset's value. The Add functions change the node they are given
 * and return a reference to a component on it.
 */
#include "content/effects/Effects.h"

#include "content/effects/EffectLayers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/scene/Node.h"

using namespace EffectLayers;

namespace {

const Color gold = Color::Hex(0xFFDD4A), paleGold = Color::Hex(0xFFF3B0);

}  // namespace

Effect Effects::Dust() {
    ParticleSettings puffs = Puff(5, 17, Color::Hex(0xFFFAF0), Color::Hex(0xC9BCCC));
    puffs.duration = 0.9f;  // It counts as emitting, and so is not taken again, until the puffs are nearly gone.
    return {"Dust", {puffs}};
}

Effect Effects::Debris() {
    ParticleSettings crumbs = Chunks(7, 5, 3, {});
    crumbs.lifetime = {0.45f, 0.8f};
    crumbs.gravity = 55;
    crumbs.sizeOverLife = {{0, 1}, {0.4f, 0.8f}, {1, 0}};
    ParticleSettings puffs = Puff(3, 8);
    puffs.lifetime = {0.35f, 0.5f};
    // The crumbs must stay in front, because the first layer is the one that takes on the look of
    // the cell.
    return {"Debris", {crumbs, puffs}};
}

Effect Effects::PickUp() {
    const Color mint = Color::Hex(0x92EA4C);
    return {"Pick-up",
            {Shockwave(10, mint), Glow(7, paleGold), Glitter(14, 11, ParticleSprite::sparkle, {{}, mint, gold})}};
}

Effect Effects::KnockOut() {
    ParticleSettings stars = Upwards(Glitter(7, 30, ParticleSprite::star, {gold, paleGold}), 70);
    stars.size = {5, 7.5f};
    return {"Knock-out", {stars, Flash(13), Puff(5, 10)}};
}

Effect Effects::Splash() {
    const Color water = Color::Hex(0x7FDCF5);
    ParticleSettings foam = Level(Smoke(11, 13, {}, water));
    foam.gravity = 0;
    foam.speed = {80, 110};
    // Seven big drops go up in a narrow jet, 14 small ones in a wider cone around it, and the foam
    // slides outwards without falling.
    return {"Splash",
            {Upwards(Drops(7, 22, {3, 5}, {}, water), 12), Upwards(Drops(14, 19, {1.2f, 2.4f}, {}, water), 42), foam}};
}

// Puts three emitters on the tip but returns only the one for the sparks. With a size of 10 the
// sparks reach 9 units, the halo 7.5 and the star 5.
ParticleSystem& Effects::AddFuseSparks(Node& tip, float size) {
    ParticleSettings sparks = Sparks(0, size * 0.9f), halo = Glow(size * 0.75f), star = Flash(size * 0.5f);
    sparks.size = {size * 0.05f, size * 0.09f};
    auto add = [&tip](ParticleSettings layer, float rate) -> ParticleSystem& {
        // Set on the copy, so the particles follow the tip instead of staying behind in the world.
        layer.worldSpace = false;
        return tip.Add<ParticleSystem>(Steady(std::move(layer), rate));
    };
    add(halo, 9);
    add(star, 14);
    return add(sparks, 22);
}

// Adds the smoke first and returns the flame. The counts are 0 since Steady sets a rate.
ParticleSystem& Effects::AddExhaust(Node& nozzle, float size) {
    ParticleSettings smoke = Smoke(0, size * 2.6f), flame = Fire(0, size * 1.7f);
    smoke.speed = flame.speed = {0, size * 4};
    flame.lifetime = {0.1f, 0.18f};
    flame.sizeOverLife = {{0, 1}, {1, 0.2f}};
    nozzle.Add<ParticleSystem>(Steady(smoke, 34));
    return nozzle.Add<ParticleSystem>(Steady(flame, 90));
}

Trail& Effects::AddTrail(Node& bomb, BombType kind, float size) {
    constexpr uint32_t colorByKind[] = {0xB4F56A, 0xFFF3B0, 0x8FDCFF, 0xD9A8FF, 0xFFB02E, 0xFFDD4A, 0xFF8270};
    // The enum's value is the index, so the table must keep the order of BombType and grow with
    // it.
    const Color color = Color::Hex(colorByKind[int(kind)]);
    Trail& trail = bomb.Add<Trail>();
    trail.width = 2 * size;
    // Alpha falls from 0.8 to 0.6 at 0.3 of the way and reaches 0 at the end, so the ribbon has no
    // hard edge there.
    trail.color = {{0, color.Mixed({}, 0.5f).WithAlpha(0.8f)}, {0.3f, color.WithAlpha(0.6f)}, {1, color.WithAlpha(0)}};
    return trail;
}
