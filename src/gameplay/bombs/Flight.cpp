/*
 * Starts a throw by setting the body's velocity outright, so nothing is left of an earlier flight.
 * The gravity drawn is not applied here: the caller has to do that with the returned force.
 */
#include "gameplay/bombs/Flight.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"

Vector3 Flight::Launch(RigidBody& body, Vector3 aim, bool extra, float power) const {
    Random& random = Random::global();
    const Vector3 fallDown{0, random.Range(gravity.Min, gravity.Max), 0};
    // With a speed of 200 and slowestExtra at 0.5, an extra bomb leaves at 100 to 200.
    const float share = extra ? random.Range(slowestExtra, 1.f) : 1;
    body.SetSimulated(true);
    body.SetVelocity(Normalized(aim) * (speed * power * share));
    body.SetAngularVelocity({});
    if (spins) {
        const Vector3 spin{random.Range(-90, 90), random.Range(-90, 90), random.Range(-90, 90)};
        body.AddTorque(spin, ForceMode::velocityChange);
    }
    return fallDown;
}
