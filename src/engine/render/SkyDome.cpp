/*
 * Builds the sky as one coloured triangle mesh around the eye: the ring gradient first, then the
 * stars, then the clouds. Later triangles are painted over earlier ones, so that order decides
 * what hides what. The pieces share one vertex list, one index list and one random generator with
 * a fixed seed, so equal settings give an equal sky, and another number of stars also reshapes the
 * clouds.
 */
#include "engine/render/SkyDome.h"

#include "engine/core/Random.h"

namespace {

/// A direction, with both angles in degrees.
Vector3 Towards(float bearing, float height) {
    return Euler({-height, bearing, 0}) * Axis::forward;
}

class DomeBuilder {
public:
    explicit DomeBuilder(const SkySettings& sky) : sky(sky) {}

    void AddGradient() {
        constexpr uint32_t sides = 24;
        // The rings lie closest together above the horizon, where SkyAt changes fastest, since
        // colours run straight between two rings.
        for (float height : {-90.f, -40.f, 0.f, 2.f, 5.f, 9.f, 14.f, 20.f, 28.f, 55.f, 90.f}) {
            for (uint32_t side = 0; side <= sides; ++side) {
                const uint32_t here = Add(Towards(360.0f * float(side) / sides, height), SkyAt(height));
                // A ring has 25 vertices, the last on top of the first. This test counts from
                // vertex 0, so the gradient has to go into an empty builder. Vertex 26, for
                // example, closes a quad with 0, 25 and 1.
                if (side == 0 || here <= sides) continue;
                const uint32_t below = here - sides - 1;
                indices.insert(indices.end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
    }

    void AddStar() {
        // Multiplying two draws crowds the stars towards the horizon: two halves give 4 + 15 = 19
        // degrees, where a single one would give 34.
        const float bearing = random.Range(0.0f, 360.0f), height = 4 + 60 * random.Value() * random.Value();
        const float radius = 0.05f + 0.13f * random.Value() * random.Value();
        const Color color = SkyAt(height).Mixed({}, random.Range(0.5f, 1.0f));
        AddDisc({bearing, height}, radius, 6, -90, [color](float) { return color; });
    }

    /// Overlapping puffs on a flat base, which is a little shaded.
    void AddCloud(int index) {
        static const Vector3 puffs[] = {{-0.72f, 0.2f, 0.3f},  {-0.32f, 0.38f, 0.4f}, {0.12f, 0.5f, 0.48f},
                                        {0.52f, 0.28f, 0.34f}, {0.82f, 0.16f, 0.24f}, {0, 0.1f, 0.5f}};
        constexpr float rows[] = {7.5f, 18, 12, 23};
        // Each cloud stands in the first 0.6 of its own slice: of 10 clouds, index 2 gets 72 to
        // 93.6 degrees.
        const float bearing = (float(index) + random.Range(0.0f, 0.6f)) * 360 / float(sky.clouds);
        const float base = rows[index % 4] + random.Range(-1.5f, 1.5f);
        const float size = random.Range(2.2f, 4.4f), flip = random.Value() < 0.5f ? -1 : 1;
        auto colorAt = [&](float height) {
            const Color lit = sky.cloud.Mixed(sky.top, 0.16f * Clamp01(1 - (height - base) / (size * 0.6f)));
            return SkyAt(height).Mixed(lit, sky.cloud.a);
        };
        for (const Vector3& puff : puffs) {
            AddDisc({bearing + puff.x * size * flip, base + puff.y * size}, puff.z * size, 28, base, colorAt);
        }
    }

    Mesh Build() { return {std::move(vertices), std::move(indices)}; }

private:
    Color SkyAt(float height) const {
        const float rest = 1 - Clamp01(height / 28);
        return sky.top.Mixed(sky.horizon, rest * rest);
    }

    uint32_t Add(Vector3 direction, Color color) {
        vertices.push_back({.position = direction, .color = color.Packed()});
        return uint32_t(vertices.size() - 1);
    }

    /// Cut off flat below the height `floor`.
    void AddDisc(Vector2 center, float radius, int sides, float floor, auto colorAt) {
        const uint32_t hub = Add(Towards(center.x, center.y), colorAt(center.y));
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * pi * float(side) / float(sides);
            // Only the rim is lifted onto `floor`, so the hub has to lie above it, as that of
            // every puff does.
            const float height = std::max(center.y + std::sin(angle) * radius, floor);
            const uint32_t rim = Add(Towards(center.x + std::cos(angle) * radius, height), colorAt(height));
            if (side > 0) indices.insert(indices.end(), {hub, rim - 1, rim});
        }
    }

    const SkySettings& sky;
    Random random{7};
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace

Mesh BuildSkyDome(const SkySettings& sky) {
    DomeBuilder dome(sky);
    dome.AddGradient();
    for (int i = 0; i < sky.stars; ++i) dome.AddStar();
    // At zero alpha the discs would still paint plain sky colour over the stars.
    for (int i = 0; i < sky.clouds && sky.cloud.a > 0; ++i) dome.AddCloud(i);
    return dome.Build();
}
