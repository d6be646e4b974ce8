/*
 * Saves the player's hands in two ways: alone on a stage, in one pose after another, and inside a
 * real level at three screen shapes. The poses come from a table, and one rig is reused for the
 * whole table. The level pages launch the game anew for each shape and wait until a bomb can be
 * thrown.
 */
#include "content/hands/HandSkins.h"
#include "content/hands/HandsRig.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/view/CameraManager.h"
#include "playtest/Gallery.h"
#include "ui/level/MenuHelpIngame.h"

namespace {

// One picture: the animation state to play, how long to let it run, and what the hands hold and
// wear. The short times catch a movement halfway, such as the throw at 0.12 seconds.
struct Shot {
    const char* name;
    const char* state;
    float seconds = 0.65f;
    // Left empty, it equals no bomb type, so the loop over the types hides every bomb.
    std::optional<BombType> bomb;
    int skin = 0;
};

const Shot shots[] = {
    {"sticky", "gen_idle", 0.65f, BombType::gen},
    {"throw", "gen_throw", 0.12f},
    {"detonate", "press", 0.2f},
    {"timed", "black_idle", 0.65f, BombType::black, 1},
    {"cannon", "ball_idle", 0.65f, BombType::ball},
    {"cluster", "mul_idle", 0.65f, BombType::mul, 2},
    {"rocket", "rocket_idle", 0.65f, BombType::rocket, 3},
    {"barrel", "barrel_idle", 0.65f, BombType::barrel},
    {"finish", "finish_it_idle"},
    {"finish-press", "finish_it_press", 0.2f},
    {"like", "like", 1},
    {"helicopter", "bonus_idle", 0.65f, BombType::bonus, 4},
};

/// The hands alone, over an empty meadow.
HandsRig BuildStage() {
    Node::Create("Ground").Add<MeshRenderer>(
        MeshBuilder().Paint({Color::Hex(0x8AD650), Pattern::patches}).Cylinder({0, -60, 0}, 3000, 1, 24).Build());
    Node& eye = Node::Create("Eye");
    // Two cameras share one place and one field of view. The second draws only the hands' layer,
    // after the first and over its picture, as it keeps the background.
    auto &world = eye.Add<Camera>(), &camera = eye.AddChild("HandsCamera").Add<Camera>();
    world.fieldOfView = camera.fieldOfView = CameraManager::FieldOfViewFor(Platform::Instance->aspect());
    camera.layer = RenderLayer::hands;
    camera.background = Camera::Background::keep;
    camera.depth = 1;
    return HandsRig::Build(camera.node().AddChild("Hands"));
}

const SceneryPage hands("hands", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::emptyScene);
    const HandsRig rig = BuildStage();
    for (const Shot& shot : shots) {
        const std::string_view state = shot.state;
        // Each part is set for each shot, on or off, because the rig still has the state of the
        // shot before.
        for (BombType type : enumValues<BombType>) rig.rend_bombs[int(type)]->node().SetActive(type == shot.bomb);
        for (MeshRenderer* part : rig.rends) part->SetMaterial(HandSkin(shot.skin));
        // The detonator shows with the states that start with "gen" and while it is pressed.
        rig.rend_detonator->SetEnabled(state.starts_with("gen") || state == HandStates::press);
        rig.rend_cannon->SetEnabled(shot.bomb == BombType::ball);
        rig.finishButton->SetActive(state.starts_with("finish"));
        rig.obj_helicopter->SetActive(shot.bomb == BombType::bonus);
        rig.detonatorHand->Play(state);
        // The press belongs to the detonator's hand alone, so the other one is put away for it.
        rig.throwingHand->Play(state == HandStates::press ? HandStates::hidden : state);
        driver.Run(shot.seconds);
        gallery.Save(std::string("hands-") + shot.name);
    }
});

const SceneryPage framing("hands-in-level", [](Gallery& gallery) {
    for (const auto& [name, size] :
         {std::pair{"tall", Vector2Int{450, 1000}}, {"phone", {540, 960}}, {"wide", {1280, 720}}}) {
        // The size can only be given at launch. The copy `size = size` is there because a
        // structured binding can't be captured by name in older standards.
        Driver& driver = gallery.Launch(DriverOptions::Start::mainScene,
                                        [size = size](DriverOptions& options) { options.size = size; });
        // A tap before this point wouldn't throw, so the page waits for the level to be ready.
        driver.RunUntil([] { return BombManager::Instance->CanThrow(); });
        MenuHelpIngame::Instance->HideHelp();
        driver.Run(2);
        // Taps the middle of the screen, for example {225, 500} on the tall one.
        driver.Tap(Vector2{size} / 2.0f);
        driver.Run(2);
        gallery.Save(std::string("hands-in-level-") + name);
    }
});

}  // namespace
