/*
 * Draws the views of a frame into an off-screen picture and carries that to the screen. Paint
 * picks a route, which decides the target, the picture's scale and the shadow quality. It then
 * fits the targets and uploads changed vertices before painting the views in order, later ones
 * over earlier ones. Within a view the shadow map comes first, then solids, sky, translucent
 * surfaces and sprites. Surface programs, the sky dome and the targets are built when first needed
 * and kept between frames.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/core/Time.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyDome.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace {

enum TextureUnit { patternUnit, decalUnit, shadowUnit, spriteUnit };

constexpr int patternLayers = int(Pattern::dots) + 2;  ///< The last is the water's ripples.
constexpr float barelySeen = 0.2f;
/// Of the screen's width and height that low quality shades. The cost of a picture follows its pixels, and the
/// interface on top keeps the screen's own.
constexpr float reducedScale = 0.75f;
/// The stencil shares the depth's memory, so that keeping it would make the clear slower.
constexpr GLbitfield depthBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// Indexed by SceneView::Queue, so the entries have to follow the order of that enum. One left out
// would be a null pointer.
constexpr const char* queueDefines[SceneView::queueCount] = {
    "#define PATTERN\n#define DECAL\n#define EDGES\n#define GLOSSY",
    "#define GLOSSY",
    "#define PATTERN\n#define DECAL\n#define EDGES",
    "#define PATTERN\n#define EDGES",
    "#define EDGES",
    "",
    "#define PATTERN",
    "#define WATER",
    "#define PATTERN\n#define DECAL\n#define EDGES\n#define TRANSLUCENT"};

// Looks for a part of the renderer's name, so that "llvmpipe" is found whatever details follow it.
// Upper and lower case matter.
bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

GlGeometry WorldGeometry() {
    using enum GlAttribute::Type;
    return {sizeof(WorldVertex),
            {{3, floats, offsetof(WorldVertex, position)},
             {3, floats, offsetof(WorldVertex, normal)},
             {4, floats, offsetof(WorldVertex, face)},
             {4, unitBytes, offsetof(WorldVertex, color)},
             {4, bytes, offsetof(WorldVertex, pattern)},
             {4, unitBytes, offsetof(WorldVertex, silhouette)}}};
}

// Obeys the scissor rectangle and the depth mask, but not the viewport. PaintBackground relies on
// the first, and PaintView turns the mask back on when it ends so that later clears reach the
// depth.
void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | depthBits);
}

void SetLight(const GlProgram& program, const SceneView& view, const RenderSettings& world) {
    program.Set("toClip", view.toClip);
    program.Set("eye", view.eye);
    if (view.camera->layer != RenderLayer::world) {
        // Things held up to the player are lit alike in every world, from over the left shoulder.
        program.Set("sunDirection", glm::normalize(view.up * 0.7f - view.right * 0.45f - view.forward * 0.55f));
        program.Set("sunColor", Color{0.56f, 0.52f, 0.34f});
        for (const char* side : {"ambientSky", "ambientEquator"}) program.Set(side, Color{0.76f, 0.75f, 0.84f});
        program.Set("ambientGround", Color{0.68f, 0.62f, 0.72f});
        // Zeroed rather than left out: uniforms keep their values between draws, and the same
        // program may just have served a world view.
        program.Set("fillDirection", Vector3{});
        program.Set("fogPlane", Vector4{0});
        return;
    }
    program.Set("sunDirection", Normalized(world.sunDirection));
    program.Set("sunColor", world.sunColor.Shaded(world.sunIntensity));
    program.Set("ambientSky", world.ambientSky);
    program.Set("ambientEquator", world.ambientEquator);
    program.Set("ambientGround", world.ambientGround);
    const Vector3 away = Normalized(view.forward * Vector3{1, 0, 1});
    // As the camera comes round to the shaded side, a weaker light from its left keeps the walls from going dull.
    const float backlit = glm::smoothstep(-0.55f, 0.1f, glm::dot(away, Normalized(world.sunDirection)));
    // Half strength at most. A dot product of -0.225, midway between the limits, gives a backlit
    // of 0.5 and a fill of length 0.25; from -0.55 down there is none.
    program.Set("fillDirection", Normalized(-away - view.right) * 0.5f * backlit);
    // For a point p, dot(fogPlane, (p, 1)) runs from 0 at fogStart to 1 at fogEnd, measured from
    // the world's centre along the level view direction. With limits of 40 and 120, a point 80
    // beyond the centre gets (80 - 40) / 80 = 0.5. The floor of 1 keeps equal limits from dividing
    // by zero.
    program.Set("fogPlane", Vector4{away, -glm::dot(away, world.center) - world.fogStart} /
                                std::max(world.fogEnd - world.fogStart, 1.0f));
    program.Set("fogColor", world.sky.horizon);
    program.Set("shadowColor", world.shadowColor);
    program.Set("toShadow", world.sunProjection());
}

/// Only the world swaps its building materials.
void SetPatterns(const GlProgram& program, const SceneView& view, const RenderSettings& world) {
    const auto& patterns = view.camera->layer == RenderLayer::world ? world.shownPatterns : enumValues<Pattern>;
    std::array<int, enumCount<Pattern>> shown;
    std::ranges::transform(patterns, shown.begin(), [](Pattern pattern) { return int(pattern); });
    program.Set("shownPatterns", std::span<const int>{shown});
}

}  // namespace

// The layer counts are taken from the enumerators named here plus one. A decal added behind trim
// or a sprite behind square has to take their place, or its layer will not be painted.
ScenePainter::ScenePainter()
    : software(DrawsInSoftware()), patterns("patterns.frag", patternLayers, PaintedLayers::Edges::repeat),
      decals("decals.frag", int(Decal::trim) + 1, PaintedLayers::Edges::clamp),
      sprites("particle_sprites.frag", int(ParticleSprite::square) + 1, PaintedLayers::Edges::clamp),
      pooled(WorldGeometry()), passing(WorldGeometry()),
      sky(sizeof(Vertex), {{3, GlAttribute::Type::floats, offsetof(Vertex, position)},
                           {4, GlAttribute::Type::unitBytes, offsetof(Vertex, color)}}) {}

// Clears whichever framebuffer is bound; PaintView calls it with the picture's own.
void ScenePainter::ClearScreen() {
    const Vector2Int size = Platform::Instance->screenSize();
    glViewport(0, 0, size.x, size.y);
    Clear(Color::Hex(0x23204A));
}

void ScenePainter::Paint(std::span<const SceneView> views, VertexPool& pool, const RenderSettings& settings,
                         float showsThrough) {
    // Later lines overrule earlier ones: low quality with a showsThrough of 0.1 ends as halved.
    // The route has to be settled before FitTargets, which makes sure of the target for that route
    // alone.
    route = software && settings.spareSoftwareGl ? Route::filtered : Route::multisampled;
    if (settings.quality == RenderQuality::low) route = Route::reduced;
    if (showsThrough < barelySeen) route = Route::halved;
    FitTargets(settings);
    Upload(pool);
    for (const SceneView& view : views) PaintView(view, settings, &view == views.data());

    // Present fills the current viewport, which PaintView left at the last camera's rectangle.
    const Vector2Int screen = Platform::Instance->screenSize();
    glViewport(0, 0, screen.x, screen.y);
    if (route == Route::multisampled) multisample->Resolve();
    if (route == Route::filtered) filtered->Present();
    if (route == Route::reduced) reduced->Present();
    if (route == Route::halved) halved->Present();
    // Drawn once the picture is on the screen, so that lettering has the full resolution on every
    // route.
    for (const SceneView& view : views) {
        if (!view.lettering.primitives().empty()) DrawListRenderer::Instance->Render(view.lettering, screen);
    }
}

unsigned ScenePainter::framebuffer() const {
    switch (route) {
    case Route::multisampled: return multisample->framebuffer();
    case Route::filtered: return filtered->framebuffer();
    case Route::reduced: return reduced->framebuffer();
    case Route::halved: return halved->framebuffer();
    }
    return 0;
}

Vector2 ScenePainter::pictureScale() const {
    if (route == Route::halved) return Vector2{0.5f};
    // Uses the rounded size, not reducedScale: a screen 1366 wide gets a target of 1025, and at
    // 1025 / 1366 a camera of full width fills it exactly.
    if (route == Route::reduced) return Vector2(reduced->size()) / Vector2(Platform::Instance->screenSize());
    return Vector2{1};
}

void ScenePainter::FitTargets(const RenderSettings& settings) {
    const bool fine = settings.quality == RenderQuality::high;
    // Clamped before it is halved, so a setting of 100 gives 256 at high quality and 128 below. A
    // replaced map starts empty, and its next Refresh draws it whole.
    const int shadowSize = std::clamp(settings.shadowResolution, 256, 4096) / (fine ? 1 : 2);
    if (!shadowMap || shadowMap->size() != shadowSize) shadowMap.emplace(shadowSize);
    // halved stays in both cases, as Paint can choose it at any quality.
    if (fine) {
        reduced.reset();
    } else {
        multisample.reset();
        filtered.reset();
    }
    // Rebuilds only when the size changes, so the defines passed for a target must be the same at
    // each call.
    const auto fit = [](auto& target, Vector2Int size, auto... more) {
        if (!target || target->size() != size) target.emplace(size, more...);
    };
    const Vector2Int screen = Platform::Instance->screenSize();
    if (route == Route::multisampled) fit(multisample, screen);
    if (route == Route::filtered) fit(filtered, screen, "#define SMOOTH_EDGES");
    if (route == Route::reduced) fit(reduced, Vector2Int(glm::ceil(Vector2(screen) * reducedScale)), "");
    if (route == Route::halved) fit(halved, (screen + 1) / 2, "");
}

void ScenePainter::Upload(VertexPool& pool) {
    const std::vector<WorldVertex>& vertices = pool.vertices();
    // The buffer takes the vector's spare capacity too: 1000 vertices with room for 1500 can grow
    // by 500 before it is replaced. A new buffer holds nothing yet, so everything is uploaded
    // instead of the changes alone.
    if (vertices.size() > pooledCapacity) {
        pooledCapacity = vertices.capacity();
        pooled.SetVertices(nullptr, pooledCapacity);
        pooled.UpdateVertices(vertices.data(), 0, vertices.size());
    } else {
        for (const auto& [first, count] : pool.Changes()) pooled.UpdateVertices(vertices.data() + first, first, count);
    }
    pool.MarkUploaded();
}

void ScenePainter::PaintView(const SceneView& view, const RenderSettings& settings, bool first) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    if (view.shadows) shadowMap->Refresh(view, pooled, settings.sunProjection());

    // Has to follow Refresh, which loads the shadow casters' indices into the same geometry.
    pooled.SetIndices(view.indices());
    passing.SetVertices(view.passingVertices().data(), view.passingVertices().size());
    passing.SetIndices(view.passingIndices());
    patterns.Bind(patternUnit, route == Route::multisampled);
    decals.Bind(decalUnit, route == Route::multisampled);
    sprites.Bind(spriteUnit, false);
    shadowMap->Bind(shadowUnit);
    // Otherwise the shadow map's unit would stay active, and the next 2D texture bound without
    // choosing a unit would push the map off it.
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    if (first) ClearScreen();
    PaintBackground(view, first);
    PaintSurfaces(SceneView::plain, passing, view.passingSolids, view, settings);
    for (int queue = 0; queue < SceneView::translucent; ++queue) {
        PaintSurfaces(SceneView::Queue(queue), pooled, view.ranges[queue], view, settings);
    }

    // The solids have written their depth by now. The sky therefore fills just the pixels they
    // left open, and translucent things are hidden by solids without hiding one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (view.camera->background == Camera::Background::sky) PaintSky(view, settings.sky);
    glEnable(GL_BLEND);
    // For premultiplied colours: 0.8 at alpha 0.5 arrives as 0.4, and over 0.2 it makes 0.4 + 0.5
    // * 0.2 = 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    PaintSurfaces(SceneView::translucent, pooled, view.ranges[SceneView::translucent], view, settings);
    glDisable(GL_CULL_FACE);
    spriteProgram.Use();
    spriteProgram.Set("toClip", view.toClip);
    spriteProgram.Set("sprites", spriteUnit);
    passing.Draw(view.sprites.first, view.sprites.count);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void ScenePainter::PaintBackground(const SceneView& view, bool cleared) const {
    const Rect rect = view.camera->pixelRect();
    const Vector2 scale = pictureScale();
    const Vector2Int corner = rect.min * scale, size = glm::ceil(rect.size() * scale);
    glViewport(corner.x, corner.y, size.x, size.y);
    // A clear ignores the viewport, so the scissor keeps a camera on part of the screen from
    // wiping the others' pictures.
    glScissor(corner.x, corner.y, size.x, size.y);
    if (rect.size() != Vector2(Platform::Instance->screenSize())) glEnable(GL_SCISSOR_TEST);
    if (view.camera->background == Camera::Background::color) {
        Clear(view.camera->backgroundColor);
    } else if (!cleared) {
        // Depth alone: this view lies over what earlier ones painted, but their depth must not
        // hide it.
        glClear(depthBits);
    }
    // Left on, it would also cut the copy in MultisampleTarget::Resolve.
    glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::PaintSurfaces(SceneView::Queue queue, const GlGeometry& geometry, SceneView::Range range,
                                 const SceneView& view, const RenderSettings& settings) {
    if (range.count == 0) return;
    const int taps = !view.shadows ? 0 : route == Route::multisampled ? 4 : 1;
    // A program is compiled at the first use of its queue and tap count, so one queue can come to
    // own three: for 0, 1 and 4 taps.
    auto found = surfacePrograms.find({queue, taps});
    if (found == surfacePrograms.end()) {
        const std::string defines = fmt::format("#define SHADOW_TAPS {}\n{}", taps, queueDefines[queue]);
        found = surfacePrograms.try_emplace({queue, taps}, "surface.vert", "surface.frag", defines).first;
    }
    const GlProgram& program = found->second;
    program.Use();
    SetLight(program, view, settings);
    SetPatterns(program, view, settings);
    program.Set("patterns", patternUnit);
    program.Set("decals", decalUnit);
    program.Set("shadowMap", shadowUnit);
    // As fractions of the map: a radius of 2 on 1024 texels gives 1 / 1024 and 4 / 1024.
    program.Set("shadowTexel", Vector2{1, 2 * settings.shadowRadius} / float(shadowMap->size()));
    // Wrapped before it is narrowed to float, so that the steps between frames stay fine after
    // hours of running.
    program.Set("time", float(std::fmod(Time::time(), 1000)));
    geometry.Draw(range.first, range.count);
}

void ScenePainter::PaintSky(const SceneView& view, const SkySettings& settings) {
    // builtSky is empty at first and so differs from any settings, which makes the first call
    // build the dome.
    if (builtSky != settings) {
        const Mesh dome = BuildSkyDome(settings);
        sky.SetVertices(dome.vertices().data(), dome.vertices().size());
        sky.SetIndices(dome.indices());
        skyIndexCount = dome.indices().size();
        builtSky = settings;
    }
    constexpr double secondsPerTurn = 1500;
    // 375 seconds make a quarter turn: 0.25 * 360 = 90 degrees.
    const auto drift = float(std::fmod(Time::time() / secondsPerTurn, 1) * 360);
    skyProgram.Use();
    skyProgram.Set("toClip", view.toClip * glm::mat4_cast(AngleAxis(drift, Axis::up)));
    sky.Draw(0, skyIndexCount);
}
