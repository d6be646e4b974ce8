/*
 * Gives one skill icon its picture by artifact id and switches its node on or off; `MenuGame`
 * hides the slots that have no family to show.
 */
#pragma once

#include "economy/artifacts/ArtifactData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

/// The HUD's icon of one active artifact skill.
class MenuGameSkillItem : public Component {
public:
    explicit MenuGameSkillItem(Ref<Image> icon) : imgIcon(icon) {}

    void SyncIcon(int artifact_id) { imgIcon->sprite = ArtifactData::spr_icon(artifact_id); }
    void SetActive(bool active) { node().SetActive(active); }

private:
    Ref<Image> imgIcon;
};
