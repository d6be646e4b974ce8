/*
 * Builds and animates the 3D preview that hangs from a camera: a bomb or a glove in front of a
 * turning sunburst. `Build` places both below one root, and `OnFrame` then only turns them. The
 * caller hands in the material, so a locked look differs from an open one in material alone.
 */
#include "economy/skins/SkinPreview.h"

#include "content/bombs/BombModels.h"
#include "content/hands/Glove.h"
#include "economy/skins/SkinsManager.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "ui/kit/Theme.h"

namespace {

constexpr Vector3 showPlace{0, 3.9f, 20};  ///< From the camera.

MeshPtr Sunburst() {
    constexpr int rays = 24;
    constexpr float radius = 120;
    // Angles start at the top, as x takes the sine: rays are 15 degrees wide, so `rim(6)` is (120,
    // 0, 0).
    const auto rim = [](int ray) {
        const float angle = glm::radians(360.0f * float(ray) / rays);
        return Vector3{std::sin(angle), std::cos(angle), 0} * radius;
    };
    MeshBuilder builder;
    for (int ray = 0; ray < rays; ++ray) {
        builder.Paint({Theme::eventPage.top.Mixed(Theme::white, ray % 2 ? 0.1f : 0)});
        builder.Polygon(std::array{Vector3{}, rim(ray), rim(ray + 1)});
    }
    return builder.Build();
}

void AddGlove(Node& parent, const MaterialPtr& material) {
    Glove& glove = Glove::Build(parent, Glove::Side::right);
    glove.SetPose({.shape = HandShape::thumbsUp});
    glove.node().SetLocalPosition({});
    glove.node().SetLocalRotation(Euler({}));
    for (MeshRenderer* part : glove.skinned) part->SetMaterial(material);
}

}  // namespace

SkinPreview& SkinPreview::Build(Node& camera, int type, const MaterialPtr& material) {
    BuildScope scope;
    Node& root = camera.AddChild("SkinPreview");
    auto& preview = root.Add<SkinPreview>();
    preview.sunburst = root.AddChild("Sunburst");
    // Three times as far along the same line from the camera, at (0, 11.7, 60), so it stays
    // centred behind the model.
    preview.sunburst->SetLocalPosition(showPlace * 3.0f);
    preview.sunburst->Add<MeshRenderer>(Sunburst(), MakeMaterial({.shading = Shading::unlit}));

    preview.model = root.AddChild("Model");
    preview.model->SetLocalPosition(showPlace);
    if (type == SkinsManager::hands) {
        preview.model->SetLocalScale(1.25f);
        AddGlove(*preview.model, material);
    } else {
        preview.model->SetLocalScale(2.3f);
        preview.model->Add<MeshRenderer>(BombModels::MeshOf(BombType(type)), material);
    }
    Drawable::SetLayerBelow(root, RenderLayer::preview);
    return preview;
}

MaterialPtr SkinPreview::LockedMaterial() {
    return MakeMaterial({.tint = Theme::track});
}

void SkinPreview::OnFrame() {
    // Wrapping each hour keeps the float precise; at 12 degrees a second that is 120 whole turns,
    // so the sunburst does not jump.
    const auto time = float(std::fmod(Time::unscaledTime(), 3600));
    model->SetLocalRotation(Euler({0, 28 * std::sin(time * 1.2f), 4 * std::sin(time * 2)}));
    sunburst->SetLocalRotation(Euler({0, 0, -12 * time}));
}
