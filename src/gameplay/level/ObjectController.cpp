#include "gameplay/level/ObjectController.h"

#include "engine/scene/Node.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/ObjectDamage.h"

void ObjectController::OnCreated() {
    objDamage = node().GetInChildren<ObjectDamage>();
    for (ObjectBreak* target : node().GetAllInChildren<ObjectBreak>()) {
        targets.emplace_back(target);
        target->ApplyCallBack(*this);
    }
}

void ObjectController::GoActivateObject() {
    // A support can fall without breaking, as when the building under it goes; the body must not stay up in the air.
    // Activation makes each target forget its dependents, so this waits until all of them have had theirs.
    CancelTimer("WatchSupports");
    StartTimer("WatchSupports", 0, [this] {
        for (ObjectBreak* support : supports()) support->AddObjectBreak(Guard([this] { GoBreak(); }));
    });
}

void ObjectController::GoBreak() {
    if (std::exchange(isBreak, true)) return;
    for (ObjectBreak* support : supports()) support->Demolish();
    if (objDamage) objDamage->FallDown();
}
