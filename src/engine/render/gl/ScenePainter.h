#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/MultisampleTarget.h"
#include "engine/render/gl/PaintedLayers.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/TextureTarget.h"

#include <map>
#include <optional>

/// Hands finished views to GL. It owns everything that the 3D picture keeps on the graphics device.
class ScenePainter {
public:
    ScenePainter();

    /// Fills the screen with ink, for when no camera covers it.
    static void ClearScreen();
    /// `showsThrough` is how much of the picture the interface will leave to be seen, 0 to 1.
    void Paint(std::span<const SceneView> views, VertexPool& pool, const RenderSettings& settings, float showsThrough);

private:
    /// How the picture gets to the screen.
    enum class Route {
        multisampled,
        filtered,  ///< Its edges are smoothed afterwards, which is much cheaper in software.
        reduced,   ///< At low quality, at a fraction of the resolution, and stretched over the screen.
        halved,    ///< At half the resolution, where it is barely seen.
    };

    void FitTargets(const RenderSettings& settings);
    void Upload(VertexPool& pool);
    void PaintView(const SceneView& view, const RenderSettings& settings, bool first);
    void PaintBackground(const SceneView& view, bool cleared) const;
    void PaintSurfaces(SceneView::Queue queue, const GlGeometry& geometry, SceneView::Range range,
                       const SceneView& view, const RenderSettings& settings);
    void PaintSky(const SceneView& view, const SkySettings& settings);
    unsigned framebuffer() const;
    /// The picture's pixels over the screen's, on each axis.
    Vector2 pictureScale() const;

    const bool software;
    Route route = Route::multisampled;
    PaintedLayers patterns, decals, sprites;
    GlGeometry pooled, passing, sky;
    size_t pooledCapacity = 0, skyIndexCount = 0;
    std::optional<SkySettings> builtSky;
    std::map<std::pair<SceneView::Queue, int>, GlProgram> surfacePrograms;  ///< By queue and shadow taps.
    GlProgram skyProgram{"sky.vert", "sky.frag"}, spriteProgram{"particle.vert", "particle.frag"};
    std::optional<ShadowMap> shadowMap;
    std::optional<MultisampleTarget> multisample;
    std::optional<TextureTarget> filtered, reduced, halved;
};
