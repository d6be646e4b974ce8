#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/scene/SingleInstance.h"
#include "gameplay/destruction/CyclicPool.h"
#include "gameplay/destruction/TextInfoItem.h"

enum class DamageType { player, generic, huge, dynamic, heal, info };
enum class TextInfoType { invincibility, rage, slowmo, auto_revive };

/// Shows damage numbers and skill names over the level, from pools that it builds once.
class TextInfoLogic : public Component, public SingleInstance<TextInfoLogic> {
public:
    static inline const Vector3 HidePos{0, -512, 0};
    /// Pool sizes. Breakable objects use the generic numbers.
    static constexpr std::array<int, enumCount<DamageType>> maxDmgs{2, 24, 2, 2, 2, 2};
    static constexpr std::array<int, enumCount<TextInfoType>> maxTexts{1, 1, 1, 1};

    /// `forceRed` shows it as the strongest hit, whatever its value.
    void ShowDamage(DamageType type, Vector3 pos, double dmgValue, bool forceRed, bool isHeal);
    void ShowText(TextInfoType type, Vector3 pos);

    /// The font sizes of the weakest and the strongest hit, in canvas units.
    const std::array<float, 2>& TextScale() const { return textScale; }
    /// A text's scale over its timer.
    const Curve& AnimCurve() const { return animCurve; }
    /// The units it rises in a frame, over twice its timer.
    const Curve& AnimHeightCurve() const { return animHeightCurve; }
    /// A number's colour over the hit's strength.
    const Gradient& GradientCurve() const { return gradientCurve; }

    void OnCreated() override;
    void OnLateFrame() override;

private:
    std::array<float, 2> textScale{46, 104};
    Curve animCurve{{0, 0.3f}, {0.08f, 1.35f}, {0.2f, 1}, {0.55f, 1}, {1, 0.45f}};
    Curve animHeightCurve{{0, 4.5f}, {0.4f, 0.35f}, {2, 0.1f}};
    Gradient gradientCurve{
        {0, Color{}}, {0.45f, Color::Hex(0xFFDD4A)}, {0.75f, Color::Hex(0xFFA91F)}, {1, Color::Hex(0xFF4A3F)}};

    std::array<CyclicPool<TextInfoItem>, enumCount<DamageType>> damages;
    std::array<CyclicPool<TextInfoItem>, enumCount<TextInfoType>> texts;
};
