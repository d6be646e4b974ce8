#pragma once

#include "engine/scene/Component.h"

/// A spot on which a decoration stands during the autumn and the winter holidays.
class SeasonObject : public Component {
public:
    void Prepare();
};
