/*
 * Builds a car from a random model and engine sound, and sets it going along the spline. Creation
 * fills `source`, through which OnFrame then raises the engine's pitch until RefreshPitch begins
 * another rise.
 */
#include "gameplay/level/VehicleObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/SplineFollower.h"
#include "engine/core/Random.h"
#include "framework/time/TimeManager.h"
#include "gameplay/level/VehicleManager.h"

namespace {

constexpr float engineVolume = 0.3f;  ///< Traffic is heard all the time, so it stays well below the music.

}  // namespace

void VehicleObject::OnCreated() {
    VehicleManager& vehicles = *VehicleManager::Instance;
    const int choice = Random::global().Range(0, int(vehicles.objCars.size()));
    Node& car = Instantiate(*vehicles.objCars.at(choice), &node());
    car.SetLocalPosition(Axis::right * carOffset);

    source = car.Add<AudioSource>();
    source->clip = vehicles.audioEngineClips.Pick();
    source->loop = source->positional = true;
    source->volume = engineVolume;
    source->Play();
    RefreshPitch();

    SplineFollower& follower = *node().Get<SplineFollower>();
    follower.SetPercent(vehicles.GetCarPosition());
    follower.follow = true;
}

void VehicleObject::RefreshPitch() {
    Random& random = Random::global();
    lerp = 0;
    pitchSpeed = random.Range(0.05f, 0.15f);
    pitchStart = random.Range(0.75f, 1.25f);
    pitchEnd = random.Range(1.5f, 2.0f);
}

void VehicleObject::OnFrame() {
    // At a `pitchSpeed` of 0.1 a rise takes 10 seconds; the range of 0.05 to 0.15 gives about 20
    // down to 7.
    lerp += TimeManager::DeltaTime() * pitchSpeed;
    source->pitch = Lerp(pitchStart, pitchEnd, lerp);
    // The next `pitchStart` is at most 1.25 and the old `pitchEnd` at least 1.5, so the pitch
    // drops at once.
    if (lerp >= 1) RefreshPitch();
}
