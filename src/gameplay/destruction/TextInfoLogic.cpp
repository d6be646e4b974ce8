/*
 * Builds one pool of texts per damage type and per skill, and on each request takes an item,
 * places it slightly above the given point and lets it animate itself. Each late frame it also
 * refreshes the areas that the texts keep out of.
 */
#include "gameplay/destruction/TextInfoLogic.h"

#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "ui/level/MenuGame.h"

#include <fmt/format.h>

namespace {

constexpr float lift = 0.25f;

void BuildItem(Node& root) {
    // The text comes before the item, whose OnCreated looks for it among the children.
    WorldText& text = root.AddChild("Body").Add<WorldText>();
    text.canvasUnits = text.keepsClear = true;
    text.fontSize = 68;
    root.Add<TextInfoItem>();
}

}  // namespace

void TextInfoLogic::OnCreated() {
    auto build = [this](auto& pools, const auto& sizes, const auto& types) {
        for (size_t i = 0; i < pools.size(); ++i)
            pools[i] = {{std::string(EnumName(types[i])), BuildItem}, sizes[i], node()};
    };
    build(damages, maxDmgs, enumValues<DamageType>);
    build(texts, maxTexts, enumValues<TextInfoType>);
}

void TextInfoLogic::ShowDamage(DamageType type, Vector3 pos, double dmgValue, bool forceRed, bool isHeal) {
    const Vector3 offset = Random::global().InBox({0.5f, 0, 0.5f}) + Axis::up * lift;
    damages[size_t(type)].Take().ShowDamage(pos + offset, dmgValue, forceRed, isHeal);
}

void TextInfoLogic::OnLateFrame() {
    // The HUD is drawn over the numbers, so they keep off it.
    MenuGame::HudRects(RenderSettings::Instance->textKeepOut);
}

void TextInfoLogic::ShowText(TextInfoType type, Vector3 pos) {
    // The enum value's name is part of the translation key, as in `skill_name_slowmo`, so renaming
    // one breaks its text.
    texts[size_t(type)].Take().ShowText(pos + Axis::up * lift, Tr(fmt::format("skill_name_{}", EnumName(type))));
}
