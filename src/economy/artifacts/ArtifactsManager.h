#pragma once

#include "economy/artifacts/ArtifactData.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// The rules of artifacts: consumable equipment, of which each level start uses up one per equipped slot.
/// A `state` is an `ArtifactState` and an `id` an `ArtifactFamily`. Only equipping saves.
class ArtifactsManager : public Component, public SingleInstance<ArtifactsManager> {
public:
    static constexpr int slotCount = 3;
    /// For rich text, by rarity.
    static constexpr std::array ArtifactClassColors{"#BCBCBC", "#60C0FF", "#D076F0", "#FF665F"};

    /// One of the least-owned families of that rarity. A `forceSeed` of 0 or more first reseeds the rewards stream.
    static ArtifactItem GetRandomArtifact(int state, int count, int forceSeed);
    /// `count` picks of one artifact each.
    static std::vector<ArtifactItem> GetRandomArtifacts(int state, int count, int forceSeed);
    static ArtifactItem GetNewArtifact(int state, int id, int count) { return {state, id, count}; }
    static int GetArtifactUniqID(ArtifactItem item) { return item.id + 100 * item.state; }

    static void AddArtifact(int state, int id, int count);
    static void AddArtifact(ArtifactItem item) { AddArtifact(item.state, item.id, item.count); }
    static void DeductArtifact(int state, int id);
    static void DeductEquippedArtifacts();
    static bool AnyArtifactAvailable();

    /// Empties the slots whose artifact has run out, and lists the skills of the others.
    static void RefreshAllSkills();
    static const std::vector<ArtifactSkills>& ActiveSkills() { return Instance->activeSkills; }
    /// A fraction: 0.05 is 5%.
    static float GetSkillValue(ArtifactSkills skill);
    static float GetArtifactSkillValue(int artifactID, int stateID);
    /// With `skipCount`, an artifact whose last copy went into the current level still counts.
    static float GetArtifactSkillTotalEquippedValue(int artifactID, bool skipCount);
    static float GetArtifactSkillTotalEquippedValue(ArtifactFamily family) {
        return GetArtifactSkillTotalEquippedValue(int(family), true);
    }

    /// The first equipped artifact of each family, in the order of the slots.
    static std::vector<ArtifactItem> EquippedFamilies();
    /// Its slot, or -1.
    static int IsArtifactEquipped(int state, int id);
    static int IsArtifactEquipped(ArtifactItem info) { return IsArtifactEquipped(info.state, info.id); }
    static void SetEquippedItem(int equip_id, int type, int id);
    /// Equips or unequips. With every slot taken the artifact waits for the player to pick the one that it replaces.
    void ArtifactEquipAction(ArtifactItem myInfo);
    bool WaitingForSelection() const { return waitingForSelection; }
    void ResetWaiting() { waitingForSelection = false; }

private:
    void OnCreated() override { RefreshAllSkills(); }

    std::vector<ArtifactSkills> activeSkills;
    bool waitingForSelection = false;
    ArtifactItem waitingArtifactItem;
};
