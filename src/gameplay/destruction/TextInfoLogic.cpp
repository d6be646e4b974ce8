#include "gameplay/destruction/TextInfoLogic.h"

#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>

namespace {

constexpr float lift = 0.25f;

void BuildItem(Node& root) {
    WorldText& text = root.AddChild("Body").Add<WorldText>();
    text.screenHeight = 1920;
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
    // One blast hurts dozens of blocks, whose numbers would hide both each other and the blast.
    for (TextInfoItem* shown : damages[size_t(type)].all()) {
        if (!isHeal && shown->TryAddDamage(pos, dmgValue, forceRed)) return;
    }
    // The knocks of a collapse come to fractions of a point while the bombs are weak, and would litter the screen.
    if (dmgValue < 1) return;
    damages[size_t(type)].Take().ShowDamage(pos + offset, dmgValue, forceRed, isHeal);
}

void TextInfoLogic::ShowText(TextInfoType type, Vector3 pos) {
    texts[size_t(type)].Take().ShowText(pos + Axis::up * lift, Tr(fmt::format("skill_name_{}", EnumName(type))));
}
