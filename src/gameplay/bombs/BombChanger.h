#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class WorldText;

/// A floating ring that multiplies, or enlarges, the first bomb to fly through it. Its node has the trigger.
class BombChanger : public Component {
public:
    // Set by the template.
    Ref<Node> face;  ///< All that is seen of it.
    Ref<Node> bar;   ///< Its children go out one by one as the time runs down.
    Ref<WorldText> text;

    /// Nothing happens while it is shown.
    void ShowChanger(Vector3 pos);
    void HideChanger();
    void ResetChanger();

    /// A bomb that enters now is changed.
    bool IsOpen() const { return goHide; }
    int MulCount() const { return mul_count; }
    float Scale() const { return scale; }

private:
    void OnCreated() override { ResetChanger(); }
    void OnFrame() override;
    void OnTrigger(Collider& other) override;
    void CountDown();
    void EaseScale();

    bool isActive = false, goHide = false;
    float hideTimer = 0, hideTime = 0;
    float angle_tar = 0;  ///< Degrees that the bar turns while it runs down.
    float scale_cur = 0, scale_tar = 0;
    int mul_count = 0;
    float scale = 1;
};
