#pragma once

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

/// Confetti and sparkles inside a canvas. They run on unscaled time, and only while they are on show.
class UiParticles : public Graphic {
public:
    enum class Look { confetti, sparkle, sprite };

    /// Each pair is a range from which a particle's value is drawn.
    struct Settings {
        Look look = Look::sparkle;
        std::vector<Color> colors{Color{}};
        Sprite sprite;
        float rate = 0;               ///< Particles a second.
        int burst = 0;                ///< Particles at each `Play`.
        Rect source{{0, 0}, {1, 1}};  ///< Where they start, in shares of the rectangle.
        Vector2 lifetime{1, 1};       ///< Seconds.
        Vector2 size{20, 40};
        Vector2 speed;            ///< Units a second.
        Vector2 heading{0, 360};  ///< Degrees anticlockwise from the right.
        float gravity = 0;        ///< Units a second squared.
        float drag = 0;           ///< Per second.
    };

    explicit UiParticles(Settings settings) : settings(std::move(settings)) {}

    /// Starts afresh. It does so by itself whenever it comes on show, unless `playsOnShow` is off.
    void Play();
    /// Lets out no more, and lets those in the air finish.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    int count() const { return int(particles.size()); }

    Settings settings;
    bool playsOnShow = true;

private:
    struct Particle {
        Vector2 position, velocity;
        Color color;
        float size, age, lifetime, phase;
    };

    void Draw(DrawList& list, const Rect& area) override;
    void Advance(float dt, const Rect& area);
    void DrawParticle(DrawList& list, const Particle& particle) const;

    std::vector<Particle> particles;
    std::optional<Random> random;  ///< Its own, so that decoration never shifts the game's draws.
    float owed = 0;                ///< Particles still to be let out.
    bool emitting = false;
    int64_t lastFrame = -2;
};

/// A four-pointed star.
void DrawSparkle(DrawList& list, Vector2 center, float radius, Color color);
