#pragma once

#include "engine/scene/Node.h"
#include "gameplay/level/SeasonObject.h"

/// Puts up the holiday decorations below it. The renderer batches them by itself.
class SeasonPrepare : public Component {
private:
    void OnStarted() override {
        for (SeasonObject* spot : node().GetAllInChildren<SeasonObject>()) spot->Prepare();
    }
};
