/*
 * Waits a random moment after a request, then opens the ring at a random point of the view.
 * Requests are ignored until StartChanger has been called, and again after StopChanger, which also
 * cancels the wait and puts the ring away.
 */
#include "gameplay/bombs/BombChangeManager.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/BombChanger.h"
#include "gameplay/level/StaticValues.h"
#include "gameplay/view/CameraManager.h"

namespace {

constexpr float ringDistance = 60;  ///< Units from the camera in its usual place.

}  // namespace

void BombChangeManager::ActivateChanger() {
    if (isStopped) return;
    CancelTimer("ShowChanger");
    StartTimer("ShowChanger", Random::global().Range(2.5f, 4.5f), [this] { ShowChanger(); });
}

void BombChangeManager::StopChanger() {
    // A second stop finds the flag set and leaves the ring alone.
    if (std::exchange(isStopped, true)) return;
    CancelTimer("ShowChanger");
    node().GetInChildren<BombChanger>()->ResetChanger();
}

void BombChangeManager::ShowChanger() {
    const float pulledBack = std::abs(CameraManager::Instance->ZOffset() - StaticValues::CameraIngameOffset().z);
    // The helicopter fills the left of the screen.
    const bool rightHalf = GameData::data->LevelMode == LvlMode::helicopter;
    Random& random = Random::global();
    const Vector2 share{rightHalf ? random.Range(0.5f, 1.f) : random.Range(0.2f, 0.8f), random.Range(0.45f, 0.8f)};
    const Camera& camera = *Camera::main();
    const Ray ray = camera.ScreenPointToRay(share * camera.pixelRect().size());
    // The distance grows with the camera's pull-back: 15 units back puts the ring 75 along the
    // ray.
    node().GetInChildren<BombChanger>()->ShowChanger(ray.At(pulledBack + ringDistance));
}
