/*
 * Reads small blueprints from JSON text and checks the errors, the sharing of models and the
 * breaking into cells. The fixture supplies the engine and the content that reading needs, so each
 * test states only its parts.
 */
#include "content/Content.h"
#include "content/geometry/Fracture.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

class Blueprints : public testing::Test {
protected:
    // The text goes inside the array, so several parts are separated by commas and the second one
    // is parts[1] in messages.
    Blueprint Read(const std::string& parts) {
        return Blueprint::Read(ParseJson(R"({"parts": [)" + parts + "]}"), "test.json", content.kit(), content.models);
    }

    // Must stay above the content, which is added to it while the members are initialized in this
    // order.
    Engine engine;
    Content& content = engine.Add<Content>();
};

}  // namespace

TEST_F(Blueprints, AMalformedOneNamesItsFileThePlaceAndTheReason) {
    // Each reason need only occur somewhere in the message. The prism is refused because (18, 2)
    // lies inside the triangle of its other three points and so dents the outline. The walls with
    // 8 rows have acceptable numbers one by one but need too many colliders together.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"kind": "crate"}, {"kind": "igloo"})", R"(test.json, parts[1]: unknown kind "igloo")"},
        {R"({"kind": "walls"})", R"("size" is missing)"},
        {R"({"kind": "walls", "size": [24, 24], "colour": "red"})", R"(unknown key "colour")"},
        {R"({"kind": "walls", "size": [24, 24], "roof": {"kind": "hip", "color": "mauve"}})", "roof: unknown colour"},
        {R"({"kind": "tower", "radius": -3})", "above 0"},
        {R"({"kind": "tower", "radius": 20, "rows": 1e9})", "numbers up to"},
        {R"({"kind": "prism", "depth": 4, "outline": [[0, 0], [20, 0], [20, 20], [18, 2]]})", "convex"},
        {R"({"kind": "heavy", "supports": [{"kind": "crate"}], "load": [{"kind": "crate"}]})", "four blocks"},
        {R"({"kind": "walls", "size": [240, 240], "rows": 8})", "colliders"},
        {R"({"kind": "dummy"})", "nothing to break"},
    };
    for (const auto& [parts, reason] : cases) {
        try {
            Read(parts);
            ADD_FAILURE() << "accepted " << parts;
        } catch (const std::runtime_error& error) {
            // Only this type of exception counts as a proper refusal; another one would fail the
            // test.
            EXPECT_NE(std::string{error.what()}.find(reason), std::string::npos) << error.what();
        }
    }
}

TEST_F(Blueprints, LikeBlocksShareOneModel) {
    const Blueprint tower = Read(R"({"kind": "tower", "radius": 24, "rows": 5})");
    std::set<const BlockModel*> models;
    for (const Blueprint::Block& block : tower.blocks) models.insert(block.model.get());
    // That is 12 blocks in each of the 5 rows, all drawn from two models at most.
    EXPECT_EQ(tower.blocks.size(), 60u);
    EXPECT_LE(models.size(), 2u);  // The top course shows its top.
}

TEST_F(Blueprints, CellsFillTheirBlockAndKeepItsLook) {
    const auto windowArea = [](const Shape& shape) {
        float area = 0;
        for (const Solid& solid : shape.solids) {
            for (const Facet& face : solid.faces) area += face.surface.decal == Decal::window ? face.area() : 0;
        }
        return area;
    };
    const Blueprint level = Read(R"({"kind": "cottage"}, {"kind": "dome", "radius": 20}, {"kind": "car"})");
    for (const Blueprint::Block& block : level.blocks) {
        const Shape& whole = block.model->shape();
        Shape cells;
        for (Shape& cell : Fracture(whole, 5)) cells.Add(std::move(cell));
        EXPECT_NEAR(cells.volume() / whole.volume(), 1, 0.01);
        // Windows lost in the cutting would lower the sum, and windows painted on the new inner
        // faces would raise it.
        EXPECT_NEAR(windowArea(cells), windowArea(whole), 0.5);
    }
}
