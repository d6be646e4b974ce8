#pragma once

#include "engine/scene/Node.h"
#include "publisher/facade/OstrelGlimt.h"

/// Keeps its object only in the China edition, or only in the others.
class ChineseVisibility : public Component {
public:
    explicit ChineseVisibility(bool shouldBeShown) : shouldBeShown(shouldBeShown) {}

private:
    void OnCreated() override { node().SetActive(shouldBeShown == OstrelGlimt::IsChinaApp()); }

    bool shouldBeShown;
};
