/*
 * Turns a finished list into few GL draw calls. Each `Render` sets `visible` and calls
 * `Gpu::Draw`, where `Sort` culls primitives, points pictures into their atlas and gathers quad
 * indices by batch; the geometry is then uploaded once and drawn batch by batch. `visible` has to
 * be set first, since culling and the choice of shader read it. Programs and atlas regions are
 * made when first needed and kept, while vertices, batches and indices are refilled for each list.
 */
#include "engine/draw/DrawListRenderer.h"

#include "engine/Engine.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Batcher.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Veil.h"
#include "engine/platform/Png.h"
#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/text/Font.h"

#include <unordered_map>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using Vertex = DrawList::Vertex;
using Type = GlAttribute::Type;

// In the order of `DrawList::Material`, which `Sort` turns into a program number: a clipped sector
// is 2 * 2 + 1 = 5, and `Program` reads 5 back as name 2 with `CLIPPED`.
constexpr const char* materialNames[] = {"FLAT", "BOX", "SECTOR", "GLYPH", "SPRITE"};
constexpr size_t programCount = std::size(materialNames) * 2;
constexpr uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int iconMipLevels = 5;
constexpr size_t batchBudget = 90;

}  // namespace

struct DrawListRenderer::Gpu {
    struct Batch {
        size_t program;
        const GlTexture* texture;
        std::vector<uint32_t> indices;
    };

    const Atlas::Region& RegionOf(const Glyph& glyph) {
        const auto [found, isNew] = regions.try_emplace(&glyph);
        if (isNew) found->second = glyphs.Add(glyph.pixels, glyph.font->Rasterize(glyph));
        return found->second;
    }

    const Atlas::Region& RegionOf(Sprite sprite) {
        // Sprites of one name share one entry, so the name's address identifies the icon. A file
        // that cannot be read leaves a default region behind and is not tried again.
        const auto [found, isNew] = regions.try_emplace(&sprite.name());
        if (!isNew) return found->second;
        if (std::optional<Bitmap> icon = ReadPng(Engine::AssetPath("icons") / (sprite.name() + ".png"))) {
            std::vector<uint8_t>& bytes = icon->rgba;
            // Colour is premultiplied to suit the blending in `Draw`. Adding 127 rounds to
            // nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain division gives 100.
            for (size_t i = 0; i < bytes.size(); i += 4)
                for (size_t c = 0; c < 3; ++c) bytes[i + c] = uint8_t((bytes[i + c] * bytes[i + 3] + 127) / 255);
            found->second = icons.Add(icon->size, bytes);
        }
        return found->second;
    }

    const GlProgram& Program(size_t index) {
        if (!programs[index]) {
            programs[index].emplace(
                "shapes.vert", "shapes.frag",
                fmt::format("#define {}\n{}", materialNames[index / 2], index % 2 ? "#define CLIPPED" : ""));
        }
        return *programs[index];
    }

    /// Whether its clip cuts off nothing but what lies outside anyway.
    bool EndsWithScreen(const DrawList::Primitive& primitive) const {
        // Compared exactly: on a 1920 by 1080 screen, centre and half size must both be (960,
        // 540). A near miss merely keeps the clipped shader.
        const Vertex& vertex = vertices[primitive.firstVertex];
        return vertex.clipRadius == 0 && vertex.clip == Vector4{visible.center(), visible.size() * 0.5f};
    }

    /// Fills `vertices`, with pictures' coordinates moved into their atlas, and `batches`. With `wholeBoxes`, a box's
    /// interior takes the dearer shader of its frame, so that the two share a batch.
    void Sort(const DrawList& list, bool wholeBoxes) {
        Rect area = list.primitives().front().bounds;
        for (const DrawList::Primitive& primitive : list.primitives())
            area = {glm::min(area.min, primitive.bounds.min), glm::max(area.max, primitive.bounds.max)};
        batcher.Begin({glm::max(area.min, visible.min), glm::min(area.max, visible.max)});
        for (Batch& batch : batches) batch.indices.clear();
        // A fresh copy for each pass, because picture coordinates are rewritten below; a second
        // pass over the same ones would map them into the atlas twice.
        vertices.assign(list.vertices().begin(), list.vertices().end());

        const Veil veil(list, visible);
        for (size_t i = 0; i < list.primitives().size(); ++i) {
            const DrawList::Primitive& primitive = list.primitives()[i];
            // Tested before `RegionOf`, so a hidden picture is not loaded.
            if (!primitive.bounds.Overlaps(visible) || veil.Hides(i, primitive.bounds)) continue;
            const GlTexture* texture = nullptr;
            if (primitive.glyph || primitive.sprite) {
                const Atlas::Region& region = primitive.glyph ? RegionOf(*primitive.glyph) : RegionOf(primitive.sprite);
                texture = region.texture;
                if (!texture) continue;
                for (Vertex& vertex : std::span(vertices).subspan(primitive.firstVertex, primitive.vertexCount))
                    vertex.local = region.uv.min + vertex.local * region.uv.size();
            }

            using enum DrawList::Material;
            const bool interior = primitive.material == flat && vertices[primitive.firstVertex].shape.x > 0;
            const size_t program = size_t(wholeBoxes && interior ? box : primitive.material) * 2 +
                                   (primitive.clipped && !EndsWithScreen(primitive));
            // The key joins texture and program. Programs stay below ten, so untextured shapes
            // have keys 0 to 9 and a texture adds ten times its address.
            const size_t index =
                batcher.Add(primitive.bounds, reinterpret_cast<uintptr_t>(texture) * programCount + program);
            if (index == batches.size()) batches.emplace_back();
            Batch& batch = batches[index];
            batch.program = program;
            batch.texture = texture;
            for (uint32_t quad = 0; quad < primitive.vertexCount; quad += 4)
                for (const uint32_t corner : quadIndices)
                    batch.indices.push_back(primitive.firstVertex + quad + corner);
        }
    }

    /// Returns the number of draw calls.
    int Draw(const DrawList& list, const Matrix4& toClip, bool depthTest) {
        if (list.primitives().empty()) return 0;
        Sort(list, false);
        // The second pass starts over, and its result is used even if it is still above the
        // budget.
        if (batcher.batchCount() > batchBudget) Sort(list, true);  // As when one page slides over another.
        const std::span<const Batch> used(batches.data(), batcher.batchCount());
        indices.clear();
        for (const Batch& batch : used) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        geometry.SetVertices(vertices.data(), vertices.size());
        geometry.SetIndices(indices);

        // With the test on, things already in the depth buffer can hide the list, but its own
        // shapes, which write no depth, cannot hide each other that way.
        depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The batches' indices lie end to end in one buffer, so `first` has to advance by exactly
        // what `Sort` gathered for each.
        size_t first = 0;
        for (const Batch& batch : used) {
            const GlProgram& program = Program(batch.program);
            program.Use();
            program.Set("uToClip", toClip);
            if (batch.texture) batch.texture->Bind(0);
            geometry.Draw(first, batch.indices.size());
            first += batch.indices.size();
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return int(used.size());
    }

    GlGeometry geometry{sizeof(Vertex),
                        {{2, Type::floats, offsetof(Vertex, position)},
                         {2, Type::floats, offsetof(Vertex, local)},
                         {4, Type::unitBytes, offsetof(Vertex, color)},
                         {4, Type::unitBytes, offsetof(Vertex, outlineColor)},
                         {4, Type::floats, offsetof(Vertex, shape)},
                         {4, Type::floats, offsetof(Vertex, corners)},
                         {4, Type::floats, offsetof(Vertex, clip)},
                         {1, Type::floats, offsetof(Vertex, clipRadius)}}};
    std::optional<GlProgram> programs[programCount];
    Atlas glyphs{GlTexture::Format::red, 1}, icons{GlTexture::Format::rgba, iconMipLevels};
    /// By the address of the glyph or of the icon's name; both last as long as the process.
    std::unordered_map<const void*, Atlas::Region> regions;

    Rect visible;  ///< What lies outside is neither loaded nor drawn.
    Batcher batcher;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Defaulted here, where `Gpu` is complete, as `std::unique_ptr` needs in order to delete it.
DrawListRenderer::DrawListRenderer() = default;
DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::Render(const DrawList& list, Vector2Int screenSize) {
    if (!gpu) gpu = std::make_unique<Gpu>();
    glViewport(0, 0, screenSize.x, screenSize.y);
    gpu->visible = {{}, screenSize};
    calls += gpu->Draw(list, glm::ortho(0.0f, float(screenSize.x), 0.0f, float(screenSize.y)), false);
}

void DrawListRenderer::Render(const DrawList& list, const Matrix4& toClip, bool depthTest) {
    if (!gpu) gpu = std::make_unique<Gpu>();
    // The default clip, 100000 units each way, takes the place of the screen here. A shape whose
    // clip was never narrowed matches it in `EndsWithScreen` and gets the plain shader.
    gpu->visible = DrawList::State{}.clip;
    calls += gpu->Draw(list, toClip, depthTest);
}
