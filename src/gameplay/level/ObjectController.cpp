/*
 * Registers itself with every breakable object found below its node. The first break sets
 * `isBreak` before demolishing the supports, so breaks they report back in turn return at once.
 */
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

void ObjectController::GoBreak() {
    if (std::exchange(isBreak, true)) return;
    for (ObjectBreak* support : supports()) support->Demolish();
    if (objDamage) objDamage->FallDown();
}
