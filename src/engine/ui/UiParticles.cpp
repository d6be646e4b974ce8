/*
 * Moves and paints a canvas graphic's particles, all from `Draw`. Each drawn frame looks for a gap
 * in the frame numbers, lets `Advance` move, drop and add particles, and paints what is left.
 * `Play` just sets `owed` and `emitting`; the burst itself comes out at the next `Advance`.
 */
#include "engine/ui/UiParticles.h"

#include "engine/core/Time.h"

// Tips on the axes alternate with waist points: a radius of 10 gives a tip at (10, 0) and a waist
// at (2, 2).
void DrawSparkle(DrawList& list, Vector2 center, float radius, Color color) {
    if (radius < 1) return;
    const float waist = radius * 0.2f;
    std::array<Vector2, 8> points{{{radius, 0},
                                   {waist, waist},
                                   {0, radius},
                                   {-waist, waist},
                                   {-radius, 0},
                                   {-waist, -waist},
                                   {0, -radius},
                                   {waist, -waist}}};
    for (Vector2& point : points) point += center;
    list.Polygon(points, color);
}

void UiParticles::Play() {
    Clear();
    particles.reserve(size_t(settings.burst + 2) + size_t(settings.rate * settings.lifetime.y));
    owed = float(settings.burst);
    emitting = true;
    lastFrame = Time::frameCount();
}

void UiParticles::Advance(float dt, const Rect& area) {
    for (Particle& particle : particles) {
        particle.velocity.y -= settings.gravity * dt;
        // The exponential slows alike at any frame rate: a drag of 1 leaves about 37% of the speed
        // after a second.
        particle.velocity *= std::exp(-settings.drag * dt);
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The sibling index keeps siblings with equal paths from moving alike.
    if (!random) random.emplace(std::hash<std::string>{}(node().path()) + uint64_t(node().siblingIndex()));
    const auto draw = [this](Vector2 range) { return random->Range(range.x, range.y); };
    if (emitting) owed += settings.rate * dt;
    // The fraction carries over: a rate of 20 at 60 frames a second adds a third each frame, so
    // about every third frame lets one out.
    for (; owed >= 1; --owed) {
        const Vector2 share = settings.source.min + settings.source.size() * Vector2{random->Value(), random->Value()};
        const float heading = glm::radians(draw(settings.heading));
        particles.push_back({.position = area.min + area.size() * share,
                             .velocity = Vector2{std::cos(heading), std::sin(heading)} * draw(settings.speed),
                             .color = settings.colors[random->Range(0, int(settings.colors.size()))],
                             .size = draw(settings.size),
                             .age = 0,
                             .lifetime = draw(settings.lifetime),
                             .phase = draw({-1, 1})});
    }
}

void UiParticles::Draw(DrawList& list, const Rect& area) {
    // Last drawn in frame 10, it goes on in frame 11, but in frame 12 it counts as newly shown.
    if (Time::frameCount() > lastFrame + 1) playsOnShow ? Play() : Clear();
    lastFrame = Time::frameCount();
    Advance(Time::unscaledDeltaTime(), area);
    for (const Particle& particle : particles) DrawParticle(list, particle);
}

void UiParticles::DrawParticle(DrawList& list, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    if (settings.look == Look::sparkle) {
        return DrawSparkle(list, particle.position, particle.size * std::sin(life * pi), particle.color);
    }
    const DrawList::Scope scope(list);
    const float turn = particle.phase * (180 + 300 * particle.age);
    const Vector2 half{particle.size / 2};
    // Full until the last quarter of its life, then fading: 0.4 at nine tenths.
    list.state.alpha *= Clamp01((1 - life) * 4);
    if (settings.look == Look::sprite) {
        list.state.transform = list.state.transform * Transform2D::From(particle.position, turn);
        return list.Image(settings.sprite, {-half, half}, particle.color);
    }
    // Only the height flutters, as if the paper tumbled: at size 40 it swings between 8 and 26.
    const float flutter = 0.2f + 0.45f * std::abs(std::sin(particle.age * 6 + particle.phase * 9));
    list.state.transform = list.state.transform * Transform2D::From(particle.position, turn);
    list.Box({-half * Vector2{1, flutter}, half * Vector2{1, flutter}}, {.fill = particle.color, .radii = 3});
}
