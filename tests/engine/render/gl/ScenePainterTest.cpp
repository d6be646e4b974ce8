#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr Vector2Int screen{300, 400};

/// Pictures of a white box before a plain background, read back from the screen.
class ScenePainterTest : public testing::Test {
protected:
    ScenePainterTest() {
        camera.background = Camera::Background::color;
        camera.backgroundColor = Color::Hex(0x3080C0);
        camera.node().SetPosition({0, 0, -100});
        Node::Create("Box").Add<MeshRenderer>(MeshBuilder().Paint(Color::Hex(0xFFFFFF)).Box({}, {40, 60, 1}).Build());
    }

    ~ScenePainterTest() override { std::filesystem::remove(file); }

    Bitmap Picture(RenderQuality quality) {
        RenderSettings::Instance->quality = quality;
        engine.Frame(0.02f);
        engine.Draw();
        EXPECT_TRUE(Platform::Instance->SaveScreenshot(file));
        return ReadPng(file).value();
    }

    /// The columns of the middle row that are brighter than the background, from the left.
    static std::pair<int, int> LitColumns(const Bitmap& picture) {
        int first = -1, last = -1;
        const int row = picture.size.y / 2;
        for (int x = 0; x < picture.size.x; ++x) {
            if (Pixel(picture, {x, row})[0] < 0xC0) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }

    static std::array<uint8_t, 4> Pixel(const Bitmap& picture, Vector2Int at) {
        const uint8_t* rgba = &picture.rgba[(size_t(at.y) * picture.size.x + at.x) * 4];
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    Engine engine{{.display = EngineOptions::Display::offscreen, .size = screen}};
    Camera& camera = Node::Create("Camera").Add<Camera>();
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("scene-painter-" + std::to_string(getpid()) + ".png");
};

// Low quality shades fewer pixels and stretches them over the camera's own share of the screen: nothing moves,
// nothing is cut off, and what is left of the screen stays as the other quality leaves it.
TEST_F(ScenePainterTest, LowQualityCoversTheSameShareOfTheScreenAsHighQuality) {
    for (const Rect& share : {Rect{{0, 0}, {1, 1}}, Rect{{0.5f, 0.25f}, {1, 1}}}) {
        camera.viewport = share;
        const Bitmap high = Picture(RenderQuality::high), low = Picture(RenderQuality::low);
        SCOPED_TRACE(fmt::format("from {}, {}", share.min.x, share.min.y));
        const auto [highLeft, highRight] = LitColumns(high);
        const auto [lowLeft, lowRight] = LitColumns(low);
        ASSERT_GT(highRight - highLeft, 20);
        EXPECT_NEAR(lowLeft, highLeft, 1);
        EXPECT_NEAR(lowRight, highRight, 1);
        // Rows count from the top. Near the corners of the share, and of the screen, which may be outside it.
        const Vector2Int shareCorner{int(share.min.x * screen.x) + 2, int((1 - share.min.y) * screen.y) - 3};
        for (const Vector2Int& at : {Vector2Int{screen.x - 1, 0}, shareCorner, Vector2Int{0, screen.y - 1}}) {
            EXPECT_EQ(Pixel(low, at), Pixel(high, at)) << at.x << ", " << at.y;
        }
    }
}

}  // namespace
