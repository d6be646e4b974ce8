/*
 * Works on the owned counts and the equip slots in `DataArtifacts`, and itself keeps just the
 * skill list and a pending swap. Adding and deducting change the counts; equipping changes the
 * slots, then refreshes the screens and saves. A slot can still name an artifact whose count has
 * fallen to 0, until `RefreshAllSkills` empties it. A swap spans two calls of
 * `ArtifactEquipAction`, with the waiting artifact kept in between.
 */
#include "economy/artifacts/ArtifactsManager.h"

#include "economy/artifacts/MenuArtifacts.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataArtifacts.h"
#include "framework/random/RandomManager.h"
#include "ui/home/MenuNavigation.h"

#include <span>

namespace {

std::span<ArtifactItem> Slots() {
    return std::span(DataArtifacts::data->equipped_info).first(ArtifactsManager::slotCount);
}

/// The owned counts of one rarity, by id.
std::span<int> Owned(int state) {
    return std::span(DataArtifacts::data->artifacts_count[state]).first(ArtifactData::idsPerRarity);
}

// The empty test comes first, as the -1 of an empty slot must not be used as an index.
bool IsOwned(const ArtifactItem& item) {
    return !item.empty() && Owned(item.state)[item.id] > 0;
}

int FindSlot(auto matches) {
    const std::span slots = Slots();
    const auto found = std::ranges::find_if(slots, matches);
    return found == slots.end() ? -1 : int(found - slots.begin());
}

}  // namespace

// Draws until it hits a family with the lowest count: of the counts 2, 0, 1, 0 only ids 1 and 3
// pass. The 50th draw is taken whatever its count, which bounds the loop.
ArtifactItem ArtifactsManager::GetRandomArtifact(int state, int count, int forceSeed) {
    constexpr int mostDraws = 50;
    if (forceSeed >= 0) RandomManager::InitRandom(RandomType::rewards, forceSeed);
    const std::span owned = Owned(state);
    const int fewest = std::ranges::min(owned);
    for (int draws = 1;; ++draws) {
        const int id = RandomManager::GetRandom(RandomType::rewards, 0, ArtifactData::idsPerRarity);
        if (owned[id] == fewest || draws == mostDraws) return {state, id, count};
    }
}

std::vector<ArtifactItem> ArtifactsManager::GetRandomArtifacts(int state, int count, int forceSeed) {
    if (forceSeed >= 0) RandomManager::InitRandom(RandomType::rewards, forceSeed);
    std::vector<ArtifactItem> picks;
    // The seed of -1 lets the stream run on, where reseeding would repeat one pick. The counts
    // stay as they are meanwhile, so a family can come up twice.
    for (int i = 0; i < count; ++i) picks.push_back(GetRandomArtifact(state, 1, -1));
    return picks;
}

void ArtifactsManager::AddArtifact(int state, int id, int count) {
    DataArtifacts::data->artifacts_count[state][id] += count;
    TaskCenterManager::IncreaseTaskValue(TasksAchievements::get_total_artifacts, 1);
    if (state == int(ArtifactState::epic))
        TaskCenterManager::IncreaseTaskValue(TasksAchievements::get_epic_artifact, 1);
}

void ArtifactsManager::DeductArtifact(int state, int id) {
    --DataArtifacts::data->artifacts_count[state][id];
    TaskCenterManager::CountOnce(TasksDailies::use_artifact, TasksWeeklies::use_artifact,
                                 TasksAchievements::use_artifact);
}

void ArtifactsManager::DeductEquippedArtifacts() {
    for (const ArtifactItem& slot : Slots()) {
        // The count is read anew for each slot, so this loop takes none below 0.
        if (IsOwned(slot)) DeductArtifact(slot.state, slot.id);
    }
}

bool ArtifactsManager::AnyArtifactAvailable() {
    return std::ranges::any_of(enumValues<ArtifactState>,
                               [](ArtifactState state) { return std::ranges::max(Owned(int(state))) > 0; });
}

// The list is a snapshot: a change of slots shows in `ActiveSkills` only after the next call.
void ArtifactsManager::RefreshAllSkills() {
    Instance->activeSkills.clear();
    for (ArtifactItem& slot : Slots()) {
        if (IsOwned(slot)) {
            Instance->activeSkills.push_back(ArtifactData::skill(slot.state, slot.id));
        } else {
            slot.state = slot.id = -1;
        }
    }
}

float ArtifactsManager::GetSkillValue(ArtifactSkills skill) {
    if (int(skill) < 0 || int(skill) >= enumCount<ArtifactSkills>) return 0;
    // A skill's number packs a row and a column: with four rarities, skill 6 reads `[1][2]`.
    return ArtifactData::skillValues[int(skill) / ArtifactData::rarities][int(skill) % ArtifactData::rarities];
}

float ArtifactsManager::GetArtifactSkillValue(int artifactID, int stateID) {
    return GetSkillValue(ArtifactData::skill(stateID, artifactID));
}

float ArtifactsManager::GetArtifactSkillTotalEquippedValue(int artifactID, bool skipCount) {
    float total = 0;
    for (const ArtifactItem& slot : Slots()) {
        if (slot.empty() || slot.id != artifactID) continue;
        if (skipCount || IsOwned(slot)) total += GetArtifactSkillValue(slot.id, slot.state);
    }
    return total;
}

std::vector<ArtifactItem> ArtifactsManager::EquippedFamilies() {
    std::vector<ArtifactItem> families;
    for (int slot = 0; slot < slotCount; ++slot) {
        const ArtifactItem& item = DataArtifacts::data->equipped_info[slot];
        if (!item.empty() && std::ranges::count(families, item.id, &ArtifactItem::id) == 0) families.push_back(item);
    }
    return families;
}

int ArtifactsManager::IsArtifactEquipped(int state, int id) {
    return FindSlot([&](const ArtifactItem& slot) { return !slot.empty() && slot.state == state && slot.id == id; });
}

void ArtifactsManager::SetEquippedItem(int equip_id, int type, int id) {
    ArtifactItem& slot = DataArtifacts::data->equipped_info[equip_id];
    slot.state = type;
    slot.id = id;
}

// With all slots full, the first call stores the artifact and returns with nothing to save. When
// an equipped one is then passed in, its slot is emptied, the flag is cleared, and the nested call
// finds that slot vacant, fills it, refreshes and saves. An artifact that is not equipped leaves a
// pending swap as it was.
void ArtifactsManager::ArtifactEquipAction(ArtifactItem myInfo) {
    if (const int equipped = IsArtifactEquipped(myInfo); equipped >= 0) {
        SetEquippedItem(equipped, -1, -1);
        if (std::exchange(waitingForSelection, false)) {
            ArtifactEquipAction(waitingArtifactItem);
            MenuArtifacts::Instance->EquippedSelectionView(false);
            return;
        }
    } else if (const int vacant = FindSlot(&ArtifactItem::empty); vacant >= 0) {
        SetEquippedItem(vacant, myInfo.state, myInfo.id);
        MenuArtifacts::Instance->PlayEquipParticle(vacant);
    } else if (!waitingForSelection) {
        waitingArtifactItem = myInfo;
        waitingForSelection = true;
        MenuArtifacts::Instance->EquippedSelectionView(true);
        return;
    }
    MenuArtifacts::Instance->RefreshArtifacts();
    MenuNavigation::Instance->RefreshNavigation();
    DataArtifacts::data->Save();
}
