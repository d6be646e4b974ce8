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

int SkinsManager::LookCount(int type) {
    return type == hands ? handSkinCount : BombLooks::count;
}

MaterialPtr SkinsManager::MaterialOf(int type, int id) {
    return type == hands ? HandSkin(id) : BombLooks::MaterialOf(BombType(type), id);
}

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
    std::vector<int> forSale;
    for (int id = 0; id < LookCount(skinType); ++id) {
        if (!IsUnlocked(skinType, id) && OfferOf(id).type_unlock == SkinUnlockType::coins) forSale.push_back(id);
    }
    return forSale.empty() ? -1 : forSale[Random::global().Range(0, int(forSale.size()))];
}

void SkinsManager::OnCreated() {
    loadedAt = Time::time();
    UIManager::Register(UIManager::id::SkinsTypes, *uiAnim);
}

void SkinsManager::ShowSkins() {
    if (!Open()) return;
    for (int type = 0; type < typeCount; ++type) UpdateCases(type);
    CameraManager::Instance->UICameraView(true);
    ShowCurrentSkin();
}

void SkinsManager::CloseSkins() {
    DeselectPrevCase();
    if (!Close()) return;
    Sound(SndInterface::click_close);
    HideCurrentSkin();
    CameraManager::Instance->UICameraView(false);
}

void SkinsManager::SelectType(int typeID) {
    if (typeID != hands) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    ShowCurrentSkin();
}

void SkinsManager::UpdateSkinUI(int case_type, int caseID, bool isLocked) {
    if (!isShow) return;
    const int type = std::max(case_type, 0), id = caseID < 0 ? GameData::data->cur_skin[type] : caseID;
    HideCurrentSkin();
    previewSkin = SkinPreview::Build(CameraManager::Instance->Cameras[CameraManager::previewCamera]->node(), type,
                                     isLocked ? SkinPreview::LockedMaterial() : MaterialOf(type, id));
}

void SkinsManager::UpdateCases(int case_type) {
    for (SkinCase* card : skinCase.at(case_type)) card->UpdateSkinCase();
}

void SkinsManager::HideCurrentSkin() {
    if (previewSkin) previewSkin->node().Destroy();
}

void SkinsManager::SetupActiveCase(SkinCase& card) {
    DeselectPrevCase();
    active_case = card;
}

void SkinsManager::DeselectPrevCase() {
    if (active_case) active_case->Deactivate();
}

bool SkinsManager::IsVideoReady() const {
    constexpr double settleSeconds = 5;
    return OstrelGlimt::IsRewardedVideoAvailable() && Time::time() - loadedAt > settleSeconds;
}
