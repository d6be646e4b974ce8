#pragma once

#include "engine/scene/Component.h"

class ViewportVis;

/// On the viewport of a long list: culls every `ViewportVis` item below it.
class ViewportOptimizer : public Component {
public:
    /// After the list was built or rebuilt.
    void PrepareViewportOptimizer();
    /// On while the screen shows. Switched off, the items stay as they are.
    void ViewportOptimization(bool value);

private:
    void OnCreated() override { SetEnabled(false); }
    void OnLateFrame() override { UpdateVis(false); }
    void UpdateVis(bool force);

    std::vector<Ref<ViewportVis>> viewportVis;
};
