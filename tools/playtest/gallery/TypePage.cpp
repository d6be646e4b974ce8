/*
 * Draws one test sheet of text and shapes straight into a draw list and saves it as a single
 * picture. The page adds TypeSheet to an empty scene; its Draw clears the list, paints the
 * background, sets the scale, fills in type and then shapes, and hands the list to the renderer.
 */
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextLayout.h"
#include "playtest/Gallery.h"

namespace {

constexpr Color ink = Color::Hex(0x23204A), cream = Color::Hex(0xFFF4DC), gold = Color::Hex(0xFFDD4A);
constexpr TextPaint outlined{.outline = 0.1f, .shadow = 0.08f};

/// Every script, tag and shape that the engine draws, without the widgets in between.
class TypeSheet : public System {
    void Draw() override {
        const Vector2Int screen = Platform::Instance->screenSize();
        list.Clear();
        list.Box({{}, screen}, {{Color::Hex(0x3F50B8), Color::Hex(0x2B3380)}});
        // Set after the background, which is measured in screen pixels. From here on the screen is
        // 1920 units high whatever its size: at 960 pixels the scale is 0.5.
        list.state.transform = Transform2D::From({}, 0, Vector2(float(screen.y) / 1920));
        DrawType();
        DrawShapes();
        DrawListRenderer::Instance->Render(list, screen);
    }

    void Write(std::string_view text, const Rect& box, const TextStyle& style, const TextPaint& paint = outlined) {
        TextLayout layout;
        layout.Set(text, style, box.size());
        layout.Draw(list, box.min, paint);
    }

    void DrawType() {
        constexpr std::pair<float, const char*> samples[] = {
            {96, "<color=yellow>Toppletown</color> 96"},
            {68, "Съешь ещё булок 68"},
            {52, "町をこわそう！ 폭탄을 던져요 推倒小镇"},
            {52, "<sprite=coin>1,200 <sprite=gem>×12 ∞ … <s>$4.99</s> <color=green>+5%"},
            {40, "Label <size=150%><#60C0FF>rare</size></color> 40 <link=a><u>Größe</u></link> 0123456789"},
            {28, "Small 28: the quick brown fox 繁體中文 ひらがな 한국어"},
        };
        // y counts upwards, so the lines go down from 1900. Each takes its size plus 50: the first
        // spans 1900 to 1754, and the last ends at 1264, just above the cream boxes that reach up
        // to 1240.
        float top = 1900;
        for (const auto& [size, text] : samples) {
            Write(text, {{36, top - size - 50}, {1044, top}}, {.size = size});
            top -= size + 50;
        }

        const char* paragraphs[] = {
            "Body 34 on cream wraps, and keeps <color=yellow>25 <sprite=coin><color=white> readable.",
            "爆弾を投げて、町のたてものをぜんぶ倒しましょう。チャンスです！"};
        for (float x = 36; const char* text : paragraphs) {
            list.Box({{x, 1040}, {x + 492, 1240}}, {cream, 40, {6, ink}});
            Write(text, {{x + 30, 1060}, {x + 462, 1220}}, {.size = 34, .align = TextAlign::left, .fit = TextFit::wrap},
                  {.color = ink, .onLight = true});
            // 492 for the box and 24 for the gap, so the second box ends at 1044, in line with the
            // samples above.
            x += 516;
        }
    }

    void DrawShapes() {
        // Ten sectors, 36 degrees apart, go once round. On the left each covers 18 and leaves a
        // gap as wide; on the right they cover 36 and meet, in alternating colours.
        for (int i = 0; i < 10; ++i) {
            const float start = 36.0f * float(i);
            list.Sector({280, 740}, 280, {start, 18, 0, gold, gold.WithAlpha(0)});
            list.Sector({800, 740}, 230, {start, 36, 50, i % 2 ? cream : gold, i % 2 ? cream : gold, {3, ink}});
        }
        list.Glow({280, 740}, 200, {});
        list.Image(Sprite::Named("trophy"), {{160, 620}, {400, 860}});

        std::array<Vector2, 10> star;
        // Even points lie 90 from the centre and odd ones 45, each turned 36 degrees further,
        // which gives a star with five tips.
        for (size_t i = 0; i < star.size(); ++i)
            star[i] = Transform2D::From({}, 36.0f * float(i)) * Vector2{0, i % 2 ? 45 : 90};
        for (const float outline : {0.0f, 6.0f}) {
            const DrawList::Scope scope(list);
            // Puts the plain star at x 130 and the outlined one at 130 + 6 * 33 = 328. The scope
            // keeps the first shift from adding to the second.
            list.state.transform = list.state.transform * Transform2D::From({130 + outline * 33, 340});
            list.Polygon(star, {gold, Color::Hex(0xFFA91F)}, {outline, ink});
        }
        list.Sector({540, 340}, 84, {0, 290, 54, gold, gold});
        list.Box({{680, 260}, {1030, 400}}, {ink, 32, {}, 20});
        list.Box({{680, 280}, {1030, 420}}, {{gold, Color::Hex(0xFFA91F)}, {70, 10, 70, 32}, {6, ink}});

        list.Box({{36, 60}, {1044, 200}}, {cream, 70});
        list.ClipTo({{36, 60}, {1044, 200}}, 70);
        // Starts at 0, left of the clip's edge at 36, so that the rounded clip cuts into the first
        // image.
        for (float x = 0, size = 170; size > 20; x += size, size *= 0.85f) {
            // True for the third image alone, at 170 * 0.85 * 0.85, or about 123; its neighbours
            // are about 145 and 104.
            list.state.grey = size < 130 && size > 110;
            list.Image(Sprite::Named("gift"), {{x, 50}, {x + size, 50 + size}});
        }
    }

    DrawList list;
};

const GalleryPage page("type", [](Gallery& gallery) {
    gallery.Launch(DriverOptions::Start::emptyScene);
    Engine::Instance->Add<TypeSheet>();
    gallery.Save("type");
});

}  // namespace
