#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/render/Surface.h"
#include "engine/scene/Ref.h"

enum class RenderQuality {
    low,   ///< Coarse shadows, no anti-aliasing, and the world at three quarters of the screen's resolution.
    high,  ///< Soft, fine shadows and multisampling.
};

class WorldText;

struct SkySettings {
    Color top = Color::Hex(0x4DB4FF);
    Color horizon = Color::Hex(0xD8F3FF);  ///< Also the colour of the fog.
    Color cloud;                           ///< Its alpha fades the clouds into the sky.
    int clouds = 28;                       ///< All around the horizon.
    int stars = 0;

    bool operator==(const SkySettings&) const = default;
};

/// The light and air of the world. Change any field at any time.
struct RenderSettings : Service<RenderSettings> {
    /// From the world into the shadow map's clip space.
    Matrix4 sunProjection() const;

    RenderQuality quality = RenderQuality::high;
    /// Without a graphics card, high quality smooths edges with a filter and takes one shadow sample, at a third of
    /// the cost. Off, it draws just what a card would.
    bool spareSoftwareGl = true;
    SkySettings sky;
    /// What is drawn in place of each pattern, on every face that has it.
    std::array<Pattern, enumCount<Pattern>> shownPatterns = enumValues<Pattern>;

    /// Fog and shadows are measured from here.
    Vector3 center;
    /// How far behind `center` the haze begins, and where it has taken a sixth of the colour. It thickens ever more
    /// slowly beyond, so that hills a thousand units off are still half seen.
    float fogStart = 100, fogEnd = 256;

    /// Towards the sun: 41 degrees high, left of and behind a camera that looks along z.
    Vector3 sunDirection{-0.49f, 0.656f, -0.574f};
    Color sunColor{0.58f, 0.52f, 0.26f};
    float sunIntensity = 1;
    /// The light on faces that look up, sideways and down.
    Color ambientSky{0.74f, 0.74f, 0.86f}, ambientEquator{0.74f, 0.74f, 0.86f}, ambientGround{0.66f, 0.64f, 0.78f};

    Color shadowColor = Color::Hex(0x27307A, 0.32f);

    /// Screen pixels that the texts which keep clear stay off: the game's own overlays.
    std::vector<Rect> textKeepOut;
    /// Those texts, as the last frame drew them.
    std::vector<Ref<WorldText>> floatingTexts;
    int64_t floatingFrame = -1;   ///< The frame that drew them.
    float shadowRadius = 330;     ///< Units around `center` in which shadows fall.
    int shadowResolution = 2048;  ///< Texels across at high quality; half of it at low.
};
