#include "engine/render/Renderer.h"

#include "engine/draw/Veil.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/ui/Interface.h"

namespace {

constexpr size_t fetchAhead = 8;
constexpr size_t drawableBytes = 256;  ///< What a mesh renderer takes, about.

}  // namespace

Renderer::Renderer() {
    still.reserve(4096);
    animated.reserve(512);
}

Renderer::~Renderer() = default;

void Renderer::List(Drawable& drawable) {
    std::vector<Drawable*>& list = drawable.animated ? animated : still;
    drawable.listSlot = int(list.size());
    list.push_back(&drawable);
}

void Renderer::Unlist(Drawable& drawable) {
    std::vector<Drawable*>& list = drawable.animated ? animated : still;
    list.back()->listSlot = drawable.listSlot;
    list[size_t(drawable.listSlot)] = list.back();
    list.pop_back();
    drawable.listSlot = -1;
}

void Renderer::EndFrame() {
    // Backwards, because one that has finished takes itself off the list.
    for (size_t i = animated.size(); i-- > 0;) animated[i]->Advance();
}

std::span<const SceneView> Renderer::BuildDrawLists() {
    std::ranges::sort(cameras, {}, &Camera::depth);
    if (views.size() < cameras.size()) views.resize(cameras.size());
    pool.Begin();
    const Matrix4 toShadow = settings.sunProjection();
    for (size_t i = 0; i < cameras.size(); ++i) {
        const RenderLayer layer = cameras[i]->layer;
        views[i].Begin(*cameras[i], pool, placements, layer == RenderLayer::world ? &toShadow : nullptr);
        for (const auto* list : {&still, &animated}) {
            const std::span<Drawable* const> drawables = *list;
            for (size_t at = 0; at < drawables.size(); ++at) {
                // They lie all over the heap: those a few further on are fetched while this one is listed.
                if (at + fetchAhead < drawables.size()) {
                    const auto* ahead = reinterpret_cast<const char*>(drawables[at + fetchAhead]);
                    for (size_t line = 0; line < drawableBytes; line += 64) __builtin_prefetch(ahead + line);
                }
                if (drawables[at]->layer == layer) drawables[at]->Submit(views[i]);
            }
        }
        views[i].Finish();
    }
    // The moving vertices and the views' index lists, in one round of the helpers: each round makes them wake and
    // waits for the last of them.
    const std::span<SceneView> built(views.data(), cameras.size());
    const size_t placing = placements.batches();
    size_t batches = placing;
    for (const SceneView& view : built) batches += view.indexBatches();
    auto work = [&](size_t batch) {
        if (batch < placing) return placements.Place(batch);
        batch -= placing;
        for (SceneView& view : built) {
            if (batch < view.indexBatches()) return view.WriteIndices(batch);
            batch -= view.indexBatches();
        }
    };
    placements.workers().ForEach(batches, 1, work);
    placements.Clear();
    return built;
}

void Renderer::Draw() {
    GlGeometry::drawCalls = 0;
    const Veil veil(Interface::Instance->drawList(), {{}, Platform::Instance->screenSize()});
    if (cameras.empty() || veil.showsThrough() == 0) {
        ScenePainter::ClearScreen();
    } else {
        if (!painter) painter = std::make_unique<ScenePainter>();
        painter->Paint(BuildDrawLists(), pool, settings, veil.showsThrough());
    }
    calls = GlGeometry::drawCalls;
}
