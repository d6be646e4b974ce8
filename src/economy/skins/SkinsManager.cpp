/*
 * Keeps in `GameData` which looks are unlocked and worn, and runs the screen that previews them.
 * The static methods answer questions about looks and change the save; the others open and close
 * the screen, refresh its cards and swap the preview model. Cards call back into it: a selected
 * card becomes `active_case`, and the preview is rebuilt for the look it shows.
 */
#include "economy/skins/SkinsManager.h"

#include "content/bombs/BombLooks.h"
#include "content/hands/HandSkins.h"
#include "economy/skins/SkinCase.h"
#include "economy/skins/SkinPreview.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/data/LegacyMigration.h"
#include "gameplay/level/GameData.h"
#include "gameplay/view/CameraManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/frame/UIManager.h"
#include "ui/kit/PushButton.h"

int SkinsManager::LookCount(int type) {
    return type == hands ? handSkinCount : BombLooks::count;
}

MaterialPtr SkinsManager::MaterialOf(int type, int id) {
    return type == hands ? HandSkin(id) : BombLooks::MaterialOf(BombType(type), id);
}

// One table serves every type, and `at` throws for an id beyond it. Look 3 costs 1500 coins, look
// 2 a video.
SkinsManager::Offer SkinsManager::OfferOf(int id) {
    using enum SkinUnlockType;
    constexpr std::array<Offer, handSkinCount> offers{
        {{coins, 0}, {coins, 500}, {ads, 0}, {coins, 1500}, {coins, 3000}}};
    return offers.at(id);
}

bool SkinsManager::VerifySkinID(int type, int id) {
    return type >= 0 && type < typeCount && id >= 0 && id < LookCount(type);
}

bool SkinsManager::IsUnlocked(int type, int id) {
    return GameData::data->unlock_skins[type][id] == 1;
}

// The unlocked look is put on at once, and `ChooseSkin` does the saving for both changes.
void SkinsManager::UnlockSkin(int type, int id) {
    if (!VerifySkinID(type, id)) return;
    GameData::data->unlock_skins[type][id] = 1;
    ChooseSkin(type, id);
}

void SkinsManager::ChooseSkin(int type, int id) {
    // Its last step resets every choice, and would otherwise wait for the game's second launch.
    Quillmere::DataSystem::MigrateLegacySave();
    GameData::data->cur_skin[type] = id;
    GameData::data->Save(false);
}

int SkinsManager::GetRewardSkin(int skinType) {
    const auto forSale = [skinType](int id) {
        return !IsUnlocked(skinType, id) && OfferOf(id).type_unlock == SkinUnlockType::coins;
    };
    bool any = false;
    // Checks that there is one first, because the random loop below would never end with none for
    // sale.
    for (int id = 0; id < LookCount(skinType); ++id) any = any || forSale(id);
    if (!any) return -1;
    int id = 0;
    do {
        id = Random::global().Range(0, LookCount(skinType));
    } while (!forSale(id));
    return id;
}

void SkinsManager::OnCreated() {
    loadedAt = Time::time();
    UIManager::Register(UIManager::id::SkinsTypes, *uiAnim);
}

void SkinsManager::ShowSkins() {
    if (!Open()) return;
    RefreshSkinsUnlock();
    for (int type = 0; type < typeCount; ++type) UpdateCases(type);
    CameraManager::Instance->UICameraView(true);
    ShowCurrentSkin();
}

void SkinsManager::CloseSkins() {
    if (!Close()) return;
    Sound(SndInterface::click_close);
    HideCurrentSkin();
    CameraManager::Instance->UICameraView(false);
}

void SkinsManager::RefreshSkinsUnlock() {
    for (int type = 0; type < typeCount; ++type)
        anim_types[type]->role = type == hands ? Role::primary : Role::disabled;
}

void SkinsManager::SelectType(int typeID) {
    if (typeID != hands) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    ShowCurrentSkin();
}

void SkinsManager::UpdateSkinUI(int case_type, int caseID, bool isLocked) {
    // A card's payment or video can end after the screen has closed; no preview is built then.
    if (!isShow) return;
    // `ShowCurrentSkin` passes `hands` and -1, which becomes type 5 and the id of the gloves in
    // use.
    const int type = std::max(case_type, 0), id = caseID < 0 ? GameData::data->cur_skin[type] : caseID;
    HideCurrentSkin();
    // No look has a model of its own for the preview, so every look is shown on its kind's model.
    UpdateSkinParticleUI(type, id, isLocked);
}

void SkinsManager::UpdateSkinParticleUI(int case_type, int caseID, bool isLocked) {
    previewSkin = SkinPreview::Build(CameraManager::Instance->Cameras[CameraManager::previewCamera]->node(), case_type,
                                     isLocked ? SkinPreview::LockedMaterial() : MaterialOf(case_type, caseID));
}

void SkinsManager::UpdateCases(int case_type) {
    for (SkinCase* card : skinCase.at(case_type)) card->UpdateSkinCase();
}

void SkinsManager::HideCurrentSkin() {
    if (previewSkin) previewSkin->node().Destroy();
}

void SkinsManager::SetupActiveCase(SkinCase& card) {
    // Goes first: deactivating the old card clears `active_case`, which would otherwise wipe out
    // the new one.
    DeselectPrevCase();
    active_case = card;
}

void SkinsManager::DeselectPrevCase() {
    if (active_case) active_case->Deactivate();
}

// Holds videos back for the first 5 seconds of this screen's life: created at 12, it allows them
// only after 17.
bool SkinsManager::IsVideoReady() const {
    constexpr double settleSeconds = 5;
    return OstrelGlimt::IsRewardedVideoAvailable() && Time::time() - loadedAt > settleSeconds;
}
