/*
 * Loads a component by reading its file and then adjusting it, or by storing the defaults when
 * DeleteData is set.
 */
#include "framework/data/SaveComponent.h"

#include "engine/scene/Node.h"
#include "framework/data/SessionData.h"

void SaveComponentBase::Load() {
    if (SessionData::data->DeleteData) {
        DefaultValues();
        Save();
        return;
    }
    ReadFile();
    AfterLoad();
}

void SaveComponentBase::DestroyNode() {
    node().Destroy();
}
