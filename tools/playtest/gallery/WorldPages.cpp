#include "content/Content.h"
#include "content/scenery/Scenery.h"
#include "content/scenery/World.h"
#include "engine/render/Camera.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "gameplay/destruction/IObject.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "playtest/Gallery.h"

#include <fmt/format.h>

namespace {

/// Puts `eye` where the orbit puts the game's camera at the start of `level`, `degrees` round from the front.
void FrameLevel(Node& eye, const Node& level, float degrees) {
    float height = 0, radius = 0;
    for (ObjectBreak* object : level.GetAllInChildren<ObjectBreak>()) {
        height = std::max(height, object->Height() + 64);
        radius = std::max(radius, 1.45f * std::hypot(object->Center().x, object->Center().z));
    }
    eye.SetPosition(AngleAxis(degrees, Axis::up) * Vector3{0, height / 2 + 24, -(radius + 160)});
    eye.LookAt({0, height * 0.375f, 0});
}

/// Each level of a world untouched, and the last one from the other sides as well.
void TakeWorld(Gallery& gallery, int index) {
    Driver& driver = gallery.Launch(DriverOptions::Start::emptyScene);
    DataManager::Build(Node::Create("Saves"));
    const World world{index};
    Scenery{world, Content::Instance->kit()}.Build(Node::Create("Scenery"));
    Node& eye = Node::Create("Camera");
    eye.Add<Camera>().fieldOfView = 64;

    for (int number = 0; number < int(world.levels.size()); ++number) {
        const auto recipe = Resources::Instance->Load<NodeTemplate>(Content::LevelPath(index, number));
        if (!recipe) continue;
        Node& level = Instantiate(*recipe);
        for (IObject* object : level.GetAllInChildren<IObject>()) object->ShowObject();
        const auto take = [&](float degrees, const std::string& name) {
            FrameLevel(eye, level, degrees);
            driver.Step();
            gallery.Save(fmt::format("world{}-{}", index, name));
        };
        take(-24, fmt::format("level{}", number));
        if (number + 1 == int(world.levels.size())) {
            for (int degrees : {70, 160, 250}) take(float(degrees), fmt::format("side{:03}", degrees));
        }
        level.Destroy();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (int index = 0; index < DataProgress::worldCount; ++index) {
        GalleryPage{fmt::format("world{}", index), [index](Gallery& gallery) { TakeWorld(gallery, index); }};
    }
    return true;
}();

}  // namespace
