#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class WorldText;

/// One pooled text that pops, rises and fades. The node's first child carries the text and turns to the camera.
class TextInfoItem : public Component {
public:
    void ShowDamage(Vector3 pos, double dmgValue, bool forceRed, bool isHeal);
    /// Adds the hit to this number, if that is still fresh and a new one at `pos` would overlap it.
    bool TryAddDamage(Vector3 pos, double dmgValue, bool forceRed);
    void ShowText(Vector3 pos, std::string_view textInfo);
    void Hide();
    bool isShow() const { return enabled(); }

    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float hideDelay = 1;

    void AddHit(double dmgValue, bool forceRed);
    void Show(Vector3 pos);
    void Place();

    Ref<WorldText> text;
    double value = 0;
    float strengths = 0, hits = 0;  ///< Its size and colour go by the mean strength of its hits,
    bool lethal = false;            ///< unless one of them was a lethal one, which shows at full strength.
    bool heal = false;
    Vector3 hitPos;  ///< Where it appeared.
    float timerHide = 0;
    float speed = 1;  ///< The rate of `timerHide`.
    Vector3 targetPos;
};
