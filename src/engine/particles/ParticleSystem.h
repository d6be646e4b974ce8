#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

/// Emits, moves and draws particles. Its memory is taken once, and it costs nothing while it has nothing to show.
/// `Play`, `Stop` and `Clear` also reach the systems on the active nodes below it.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    /// Emits from the beginning; live particles stay.
    void Play();
    /// Emits no more; live particles stay unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Adds particles at once, to this system only.
    void Emit(int count);

    bool isEmitting() const { return emitting; }
    bool isPlaying() const { return emitting || !particles.empty(); }
    int particleCount() const { return int(particles.size()); }

    void OnEnabled() override;
    void OnDisabled() override;

    /// Anything but `maxParticles` may change at any time.
    ParticleSettings settings;

private:
    struct Particle {
        Vector3 position, velocity;
        Vector3 axis;       ///< A mesh spins about this.
        float angle, spin;  ///< Radians, and radians a second.
        float size, scale, age, lifetime;
        Color color;
    };

    template <class Visit>
    static void ForEachBelow(Node& node, Visit visit);
    void Start();
    void Advance() override;
    void EmitDue(float seconds);
    /// `offset` is in world units from the node.
    void Spawn(Vector3 offset);
    /// Where a particle starts and heads, in the node's space. A mesh shape also sets `color`.
    Ray PickStart(Color& color);
    float Pick(Spread spread) { return random.Range(spread.min, spread.max); }
    void Submit(SceneView& view) override;

    std::vector<Particle> particles;
    Random random;  ///< Its own, so that effects never change how a game plays out.
    Vector3 lastPosition;
    float clock = 0, owed = 0;
    bool emitting = false, justStarted = false;
};
