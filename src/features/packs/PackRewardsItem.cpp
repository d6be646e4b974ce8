/*
 * Shows one pack and acts on its button. `PreparePack` takes a period, previews the contents and
 * applies the saved state. `PackAction` then turns a click into a video, a claim or a purchase, by
 * the pack's id and state.
 */
#include "features/packs/PackRewardsItem.h"

#include "economy/offers/IAPSystem.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/packs/PackRewardsManager.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/Panel.h"
#include "ui/kit/PushButton.h"

#include <fmt/format.h>

void PackRewardsItem::PreparePack(int type) {
    // Has to come before `SetTaskState`, which uses it for the tint and the price.
    packTypeID = type;
    // Passing the node asks for a preview; with a null one the same call would open the claim
    // popup.
    PackRewardsManager::PreparePackItem(type, packID, rewardTransform);
    SetTaskState(PackRewardsManager::GetPackItemState(type, packID));
    // The tab already says which period; the name says which of its packs.
    textPack->SetTerm(fmt::format("pack_name{}", packID));
    imgPack->sprite = Sprite::Named(fmt::format("reward_pack{}", type));
}

void PackRewardsItem::SetTaskState(PackRewardState state) {
    constexpr Color tones[PackRewardsManager::typeCount] = {Theme::rare, Theme::epic, Theme::highlight};
    const int type = packTypeID;
    const bool locked = state == PackRewardState::locked, taken = state == PackRewardState::taken;
    imgCard->plate = taken ? Plate::rowDone : Plate::Tinted(tones[type]);
    imgLocked->SetActive(locked);
    imgMark->SetActive(taken);
    butPackAction->SetInteractable(!taken);
    textAction->node().SetActive(!taken);
    // Pack 0 has no offer, so it must not reach `OfferOf`; it gets the video look instead.
    if (locked && packID > 0) {
        butPackAction->role = Role::primary;
        textAction->SetText("<size=34>" + Tr("pack_unlock") + "\n<size=64>" +
                            IAPSystem::PriceText(PackRewardsManager::OfferOf(type, packID)));
    } else {
        butPackAction->role = packID == 0 ? Role::video : Role::confirm;
        textAction->SetText((packID == 0 ? "<sprite=0> " : "") + LocConstants::Free());
    }
}

void PackRewardsItem::PackAction() {
    MenuScreen::Sound(SndInterface::click_select);
    PackRewardsManager& packs = *PackRewardsManager::Instance;
    // Read again at the click rather than kept from the last drawing, so the action follows the
    // saved state. A taken pack does nothing beyond the sound.
    const PackRewardState state = packs.GetPackItemState(packTypeID, packID);
    if (state == PackRewardState::ready) {
        packID == 0 ? packs.ClaimPackAds(packTypeID, packID) : packs.ClaimPack(packTypeID, packID);
    } else if (state == PackRewardState::locked && packID > 0) {
        packs.PurchaseUnlockPack(packTypeID, packID);
    }
}
