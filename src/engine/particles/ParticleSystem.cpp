/*
 * Simulates particles on the CPU and hands them to the view as camera-facing quads or as placed
 * meshes. `Start` and `Emit` put the system on the list and `Advance` takes it off once it neither
 * emits nor holds particles. Each `Advance` ages and moves the live particles, removes the expired
 * and then lets `EmitDue` add new ones through `Spawn`, which asks `PickStart` for a place and
 * heading. World-space particles take the node's transform once, at birth; the others stay in node
 * space and take it in `Submit`.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/particles/SpriteCorner.h"
#include "engine/render/Camera.h"
#include "engine/render/Placement.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace {

/// How a ball's facets are tinted by how squarely they face the eye. A ball has many more vertices than it needs
/// shades.
PlacementQueue::Shades FacingShades(const Gradient& facing) {
    PlacementQueue::Shades shades;
    // One less than the number of shades, so that the first falls on 0 and the last exactly on 1.
    const auto steps = float(shades.size() - 1);
    for (size_t i = 0; i < shades.size(); ++i) shades[i] = facing.Evaluate(float(i) / steps).Packed();
    return shades;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : Drawable(true), settings(std::move(initial)), random(Renderer::Instance->NextEffectSeed()) {
    // `Spawn` never goes beyond this count, so the vector does not have to grow later.
    particles.reserve(size_t(settings.maxParticles));
}

template <class Visit>
void ParticleSystem::ForEachBelow(Node& node, Visit visit) {
    node.ForEachComponent([&](Component& component) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&component)) visit(*system);
    });
    for (Node* child : node.children()) {
        if (child->active()) ForEachBelow(*child, visit);
    }
}

void ParticleSystem::Start() {
    if (!running() || std::abs(node().scale().x) < settings.minScale) return;
    emitting = justStarted = true;
    clock = owed = 0;
    SetListed(true);
}

void ParticleSystem::Play() {
    ForEachBelow(node(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop(bool clear) {
    ForEachBelow(node(), [](ParticleSystem& system) { system.emitting = false; });
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    // The systems stay listed; the next `Advance` delists those that no longer emit.
    ForEachBelow(node(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!running()) return;
    for (int i = 0; i < count; ++i) Spawn({});
    // Listing matters even when nothing emits: without it these particles would not be advanced.
    SetListed(true);
}

void ParticleSystem::OnEnabled() {
    if (settings.playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
    emitting = false;
    particles.clear();
    SetListed(false);
}

void ParticleSystem::Advance() {
    float seconds = settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A node of scale 4 runs at half speed. Scales below 1 are held at 1, so small nodes do not
    // run faster.
    if (settings.slowerWhenLarger) seconds /= std::sqrt(std::max(node().scale().x, 1.0f));
    // Exponential decay does not depend on the frame rate: with a drag of 1, one step of 0.5 s
    // keeps 0.607 of the speed, and so do two of 0.25 s.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity *= kept;
        particle.velocity.y -= settings.gravity * particle.scale * seconds;
        particle.position += (particle.velocity + settings.drift) * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emitting, so that the expired make room under `maxParticles` and new particles
    // are first drawn at age 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) EmitDue(seconds);
    if (!isPlaying()) SetListed(false);
}

void ParticleSystem::EmitDue(float seconds) {
    const Vector3 position = node().position();
    // `lastPosition` is out of date after a start, so the first step counts no distance.
    const Vector3 behind = justStarted ? Vector3{} : lastPosition - position;
    // Bursts fire when their time lies after `before` and up to `clock`, so one on a frame
    // boundary fires once. Starting from -1 lets a burst at time 0 fire.
    const float before = justStarted ? -1 : clock;
    clock += seconds;
    justStarted = false;
    lastPosition = position;

    for (const auto& [time, count] : settings.bursts) {
        if (time > before && time <= clock) Emit(count);
    }
    // Fractions carry over: at a rate of 10 and steps of 0.25 s, 2.5 are owed, 2 spawn and 0.5
    // stays, so the next step spawns 3.
    owed += settings.rate * seconds + settings.rateOverDistance * glm::length(behind);
    const int due = std::min(int(owed), settings.maxParticles);
    // Drops the whole part even where `due` was capped, so a long frame leaves no backlog.
    owed -= std::floor(owed);
    // Spread along the way it came, or a fast emitter would leave clumps.
    for (int i = 0; i < due; ++i) Spawn(behind * (float(i) / float(due)));

    if (clock < settings.duration) return;
    // A looping system sets `justStarted` again, so that bursts at time 0 fire in every round.
    emitting = justStarted = settings.looping;
    clock = 0;
}

Ray ParticleSystem::PickStart(Color& color) {
    using enum ParticleSettings::Shape;
    Vector3 direction = random.Direction();
    const Vector3 level = Normalized({direction.x, 0, direction.z});
    switch (settings.shape) {
    case hemisphere: direction.y = std::abs(direction.y); [[fallthrough]];
    // The cube root fills the volume evenly: an eighth of the particles start within half the
    // radius, which holds an eighth of the space.
    case sphere: return {direction * settings.radius * std::cbrt(random.Value()), direction};
    case cone: {
        // The square root spreads starts evenly over the disc. The same value sets the tilt: a
        // draw of 0.25 gives half the radius and, with a `coneAngle` of 25, a tilt of 12.5
        // degrees.
        const float out = std::sqrt(random.Value()), angle = glm::radians(settings.coneAngle) * out;
        return {level * settings.radius * out, level * std::sin(angle) + Axis::up * std::cos(angle)};
    }
    case circle: return {level * settings.radius, level};
    case wreath: {
        const Camera* camera = Camera::main();
        // Turns the camera's axes into node space, because the node's rotation is applied to the
        // result later.
        const Quaternion view = camera ? glm::conjugate(node().rotation()) * camera->node().rotation() : Quaternion{};
        // Each live particle moves the next one on by a slot, 1/32 of a turn with 32 particles.
        // The random part stays within 0.7 of a slot, so neighbours do not swap places.
        const float angle = 2 * pi * (float(particleCount()) + random.Value() * 0.7f) / float(settings.maxParticles);
        direction = view * Vector3{std::cos(angle), std::sin(angle), direction.z * 0.3f};
        return {direction * settings.radius, direction};
    }
    case box: return {random.InBox(settings.boxSize / 2.0f), Axis::up};
    case mesh: break;
    }
    // With no faces to start from, particles leave the node's origin in random directions.
    if (!settings.shapeMesh || settings.shapeMesh->indices().empty()) return {{}, direction};
    const Mesh& faces = *settings.shapeMesh;
    const uint32_t* triangle = &faces.indices()[3 * size_t(random.Range(0, int(faces.indices().size() / 3)))];
    auto corner = [&](int i) -> const Vertex& { return faces.vertices()[triangle[i]]; };
    const Vector4 paint = glm::unpackUnorm4x8(corner(0).color);
    color = {paint.r, paint.g, paint.b};
    const Vector3 onEdge = Lerp(corner(1).position, corner(2).position, random.Value());
    // The square root allows for the triangle narrowing towards corner 0: a draw of 0.25 lands
    // halfway to the opposite edge, and the part up to there is a quarter of the area.
    return {Lerp(corner(0).position, onEdge, std::sqrt(random.Value())), corner(0).normal};
}

void ParticleSystem::Spawn(Vector3 offset) {
    // At the limit a new particle is dropped; no live one is replaced.
    if (particleCount() >= settings.maxParticles) return;
    Color color;
    const Ray start = PickStart(color);
    // Members not named here start at zero, which `age` relies on.
    Particle particle{start.origin, start.direction * Pick(settings.speed), random.Direction()};
    particle.angle = settings.randomRotation ? random.Range(0.0f, 2 * pi) : 0;
    particle.spin = glm::radians(Pick(settings.spin));
    particle.size = Pick(settings.size);
    particle.scale = 1;
    particle.lifetime = Pick(settings.lifetime);
    if (!settings.colors.empty()) color = color * settings.colors[random.Next() % settings.colors.size()];
    particle.color = color;
    if (settings.worldSpace) {
        // With a growth of 0.5, a node of scale 4 gives particles of scale 2. Position, speed,
        // size and gravity all use this factor.
        particle.scale = std::pow(std::abs(node().scale().x), settings.growth);
        particle.position = node().position() + offset + node().rotation() * particle.position * particle.scale;
        particle.velocity = node().rotation() * particle.velocity * particle.scale;
    }
    particles.push_back(particle);
}

void ParticleSystem::Submit(SceneView& view) {
    const Matrix4 toWorld = settings.worldSpace ? Matrix4{} : node().matrix();
    // The node's scale along x. Particles in node space take their scale from here, those in world
    // space from `particle.scale`.
    const float spaceScale = glm::length(Vector3{toWorld[0]});
    std::optional<PlacementQueue::Shades> shades;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime, scale = particle.scale * spaceScale;
        float size = particle.size * scale;
        if (!settings.sizeOverLife.empty()) size *= settings.sizeOverLife.Evaluate(life);
        Vector3 position = toWorld * Vector4{particle.position, 1};
        const Vector3 toEye = Normalized(view.eye - position);
        const float distance = std::max(glm::distance(view.eye, position), 1e-3f),
                    pull = settings.towardsCamera * scale;
        // At a distance of 10 with a pull of 2 this is 0.833: the particle is drawn 8.33 away and
        // its size shrinks by the same factor, so it looks as large as before.
        const float remaining = distance / (distance + pull);  // Never reaches the eye, and keeps the layers' order.
        position = view.eye + (position - view.eye) * remaining;
        size *= remaining;
        const Color color = particle.color * settings.colorOverLife.Evaluate(life);
        if (size <= 0) continue;

        if (settings.mesh) {
            const glm::mat3 turn = glm::mat3_cast(glm::angleAxis(particle.angle, particle.axis));
            Matrix4 matrix{turn * size};
            matrix[3] = {position, 1};
            if (!view.Sees(settings.mesh->bounds().Transformed(matrix))) continue;
            Material material = settings.material ? *settings.material : Material{};
            material.tint = material.tint * color;
            // Worked out at most once per call, and only when a mesh is in sight.
            if (!settings.facing.empty() && !shades) shades = FacingShades(settings.facing);
            // A vector times a rotation matrix applies the inverse rotation, so this is the
            // direction to the eye in the mesh's own space.
            view.AddPassing(*settings.mesh, matrix, material, toEye * turn, shades ? &*shades : nullptr);
            continue;
        }

        Vector2 along{std::cos(particle.angle), std::sin(particle.angle)};
        float length = size;
        if (settings.stretch > 0) {
            const Vector3 velocity = toWorld * Vector4{particle.velocity, 0};
            const Vector2 flight{glm::dot(velocity, view.right), glm::dot(velocity, view.up)};
            // A particle flying almost straight at or away from the camera has no usable direction
            // on screen and keeps its own angle.
            if (glm::length(flight) > 1e-4f) along = glm::normalize(flight);
            // With a size of 0.5, a flight of 10 across the screen and a stretch of 0.05, the
            // sprite becomes 1 long; its width stays 0.5.
            length += glm::length(flight) * settings.stretch;
        }
        const Vector3 x = (view.right * along.x + view.up * along.y) * length;
        // `along` turned by a quarter, so the picture's v runs across the flight.
        const Vector3 y = (view.up * along.x - view.right * along.y) * size;
        auto corner = [&](float u, float v) {
            return SpriteCorner(position + x * (u - 0.5f) + y * (v - 0.5f), {u, v}, settings.sprite, color,
                                settings.glow);
        };
        view.AddSprite({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
}
