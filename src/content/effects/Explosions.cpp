/*
 * Turns a kind of bomb into the list of particle layers for its explosion. Of picks a builder;
 * most builders go through Blast, which lays down seven common layers sized from one reach and
 * then appends the extras of that kind. Impact writes out its own list instead. Each call builds a
 * new Effect, and the palettes below are only read.
 */
#include "content/effects/Explosions.h"

#include "content/effects/EffectLayers.h"

using namespace EffectLayers;

namespace {

const std::vector<Color> rubble{Color::Hex(0xE8905A), Color::Hex(0xC9784E), Color::Hex(0xF5D9A0), Color::Hex(0xB4A9B8)};
// Used by index as well as whole: golds[0] and golds[1] colour rings and confetti, so the order
// matters. The vectors are filled during static initialisation, so no static initialiser in
// another source file may ask for an explosion.
const std::vector<Color> golds{Color::Hex(0xFFDD4A), Color::Hex(0xFFF3B0), Color::Hex(0xFFA91F)};
const Color soot = Color::Hex(0x4A4270), ash = Color::Hex(0x958DB4);

/// What every proper explosion has, for a fire ball of radius `reach`.
Effect Blast(std::string name, float reach, FireColors fire, std::vector<ParticleSettings> extras) {
    // The factors tie the layers together, so one number resizes the lot. A reach of 20 gives a
    // flash and sparks of 44, a glow of 52, and chunks of 30 and 40.
    Effect effect{std::move(name),
                  {Fire(9, reach, fire), FireCore(reach, fire), Flash(reach * 2.2f, fire.core),
                   Glow(reach * 2.6f, fire.middle.Mixed(fire.core, 0.4f)), Sparks(16, reach * 2.2f, fire.core),
                   Chunks(10, reach * 1.5f, {6.5f, 10}, rubble), Chunks(20, reach * 2, {2.5f, 4.5f}, rubble)}};
    // The extras go behind the common layers, which therefore keep the same positions in each
    // blast.
    effect.layers.insert(effect.layers.end(), extras.begin(), extras.end());
    return effect;
}

Effect Sticky() {
    return Blast("Sticky blast", 19, {},
                 {Smoke(10, 31), Drops(9, 30, {3, 5}, Color::Hex(0xB4F56A), Color::Hex(0x43BE35))});
}

Effect Timed() {
    // The core is not named here and so keeps its default colour.
    const FireColors deep{.middle = Color::Hex(0xFF9A26), .rim = Color::Hex(0xD92E30)};
    return Blast("Timed blast", 22, deep, {Smoke(12, 35, ash, soot), Shockwave(50)});
}

/// A hard knock with little fire, at the size of the impact ball's blast. The cluster bomb's parts, whose blasts
/// reach about as far, share it.
Effect Impact() {
    const FireColors cold{Color{}, Color::Hex(0xA8E6FF), Color::Hex(0x2F8BF0)};
    return {"Impact blast",
            {Fire(6, 12, cold), FireCore(12, cold), Flash(30, cold.core), Shockwave(32, cold.middle), Smoke(7, 20),
             Sparks(14, 32), Chunks(10, 26, {3.5f, 7}, rubble)},
            1.7f};
}

Effect Cluster() {
    const FireColors violet{Color::Hex(0xFFF0FF), Color::Hex(0xFF9AE0), Color::Hex(0x8F52F0)};
    return Blast("Cluster blast", 16, violet,
                 {Smoke(9, 26, {}, Color::Hex(0xC4A4F0)),
                  Glitter(16, 38, ParticleSprite::sparkle, {violet.core, violet.middle, golds[0]})});
}

/// As the finishing blast it also throws confetti and a second ring. It grows less than its node, or it would hide
/// the collapse that it causes.
Effect Rocket() {
    ParticleSettings confetti =
        Glitter(140, 55, ParticleSprite::square,
                {golds[0], Color::Hex(0xFF8270), Color::Hex(0x5CCBFF), Color::Hex(0x92EA4C), Color::Hex(0xC48CFF)});
    confetti.size = {1.4f, 2.4f};
    confetti.lifetime = {1, 1.6f};
    // Lowers only the slow end of the range, so that some of the confetti stays near the middle
    // instead of leaving as a shell.
    confetti.speed.min *= 0.3f;
    confetti.towardsCamera = 50;
    // It starts 0.12 after the ring of 50 below, which has no delay, and runs further out, to 62.
    ParticleSettings echo = Shockwave(62, golds[0], 0.12f);
    confetti.minScale = echo.minScale = 4;
    ParticleSettings tongue = Upwards(Fire(6, 17), 26), skirt = Level(Smoke(14, 22));
    tongue.speed = {300, 620};
    skirt.speed = {260, 380};
    // The layers are copied into the list, so changes to the confetti, echo, tongue and skirt have
    // to be made before this call.
    Effect effect =
        Blast("Rocket blast", 21, {}, {tongue, skirt, Smoke(9, 28), Shockwave(50, golds[1]), confetti, echo});
    // Runs over the finished effect, so that the common layers from Blast slow their growth along
    // with the extras.
    for (ParticleSettings& layer : effect.layers) layer.growth = 0.5f;
    return effect;
}

Effect Bonus() {
    const FireColors gold{Color{}, Color::Hex(0xFFE45C), Color::Hex(0xFF9A1F)};
    return Blast("Bonus blast", 18, gold,
                 {Smoke(9, 28, {}, Color::Hex(0xF5D9A0)), Glitter(16, 44, ParticleSprite::star, golds),
                  Shockwave(46, golds[0])});
}

}  // namespace

Effect Explosions::Gas() {
    ParticleSettings pillar = Upwards(Fire(9, 19), 14);
    // The wide range of speeds draws the fire out into a column: slow balls stay low while fast
    // ones climb, until the drag brakes them.
    pillar.speed = {120, 460};
    pillar.drag = 9;
    pillar.lifetime = {0.45f, 0.6f};
    ParticleSettings plume = Upwards(Smoke(10, 34, ash, soot), 24);
    plume.speed = {130, 330};
    // Even the shortest-lived smoke, at 1, outlasts the longest-lived fire of the pillar, at 0.6.
    plume.lifetime = {1, 1.4f};
    return Blast("Gas blast", 21, {.rim = Color::Hex(0xE0302C)},
                 {pillar, plume, Level(Smoke(9, 30)), Shockwave(58, golds[1]),
                  Upwards(Chunks(7, 40, {4, 6.5f}, {Color::Hex(0xF0413F), golds[0]}), 60)});
}

Effect Explosions::Of(BombType kind) {
    switch (kind) {
    case BombType::gen: return Sticky();
    case BombType::black: return Timed();
    case BombType::ball: return Impact();
    case BombType::mul: return Cluster();
    case BombType::rocket: return Rocket();
    case BombType::bonus: return Bonus();
    case BombType::barrel: break;
    }
    // Barrels land here, and so does a value that has no case above.
    return Gas();
}
