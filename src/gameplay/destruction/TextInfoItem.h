#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class WorldText;

/// One pooled text that pops, rises and fades. The node's first child carries the text and turns to the camera.
class TextInfoItem : public Component {
public:
    /// Sized and coloured by the hit's strength against the level's bombs; `forceRed` as the strongest.
    void ShowDamage(Vector3 pos, double dmgValue, bool forceRed, bool isHeal);
    void ShowText(Vector3 pos, std::string_view textInfo);
    void Hide();
    bool isShow() const { return enabled(); }

    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float hideDelay = 1;

    void Show(Vector3 pos);
    void Place();

    Ref<WorldText> text;
    float timerHide = 0;
    float speed = 1;  ///< The rate of `timerHide`.
    Vector3 targetPos;
};
