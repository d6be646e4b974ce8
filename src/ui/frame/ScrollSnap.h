#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class RectTransform;

/// Beside a vertical `ScrollView`: brings an item of its list into view. It never scrolls past an end of the list,
/// and gives way to the player's finger.
class ScrollSnap : public Component {
public:
    /// Glides until the pivot of `target` is `fromTop` units below the top of the view.
    void SnapTo(const RectTransform& target, float fromTop);
    void JumpTo(const RectTransform& target, float fromTop);
    void Stop() { SetEnabled(false); }

private:
    void OnCreated() override { Stop(); }
    void OnFrame() override;

    float snapTarPos = 0;  ///< The content's height position.
    float snapLerp = 0, snapLerpTar = 0;
};
