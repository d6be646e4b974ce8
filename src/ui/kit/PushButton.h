#pragma once

#include "engine/ui/Button.h"
#include "ui/kit/Theme.h"

/// A button that squashes under the finger with everything on it. When it is not interactable it turns grey, and
/// shakes if pressed.
class PushButton : public Button {
public:
    PushButton(Role role, std::function<void()> onClick);

    void OnPress(Vector2) override;
    void OnRelease() override;
    void Affect(DrawList& list) override;
    void Paint(DrawList& list) override;

    Role role;
    bool round = false;
    bool greysOut = true;

private:
    /// 1 when fully down; below 0 while it springs back.
    float Squash() const;

    bool isDown = false;
    float releasedFrom = 0;
    double changedAt = -1, shakenAt = -1;  ///< Unscaled seconds.
};
