#pragma once

#include "engine/scene/Component.h"

#include <span>

class Image;
class Label;
class Widget;

/// One line that tells what an artifact's skill does.
class MenuArtifactsItemInfo : public Component {
public:
    /// Builds one at the end of `column`.
    static MenuArtifactsItemInfo& Add(Widget column);
    /// What that family does at a strength of `value`, a fraction.
    static std::string SkillText(int artID, float value);
    /// Gives each equipped family a line and hides the rest. False when nothing is equipped.
    static bool ShowEquippedSkills(std::span<const Ref<MenuArtifactsItemInfo>> lines);

    /// With `merged` the value is the family's over all equipped slots, and not this one artifact's.
    void PrepareItemSkill(int artID, int stateID, bool merged);
    void SkillVisibility(bool value);

private:
    Ref<Image> icon;
    Ref<Label> text;
};
