#pragma once

#include "engine/scene/Node.h"

/// A badge, a hand or a tip that can be switched on and placed anywhere. It starts hidden.
class HighlightItem : public Component {
public:
    /// Makes `marker` one.
    static HighlightItem& On(Node& marker) {
        HighlightItem& highlight = marker.Add<HighlightItem>();
        highlight.PrepareHighlight();
        return highlight;
    }

    void PrepareHighlight() { HideHighlight(); }

    void ShowHighlight() { SetHighlight(true); }
    /// At a point on the screen.
    void ShowHighlight(Vector3 pos) {
        ShowHighlight();
        UpdatePos(pos);
    }
    void HideHighlight() { SetHighlight(false); }
    void SetHighlight(bool shown) { node().SetActive(shown); }
    void UpdatePos(Vector3 pos) { node().SetPosition(pos); }
    bool shown() const { return node().active(); }
};
