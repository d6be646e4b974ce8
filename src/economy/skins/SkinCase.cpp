/*
 * Runs one look's card: works out its state, labels it to match and handles taps on it. The state
 * is not stored but read from the save and the offer, so a card has to be updated after a choice
 * or an unlock. A selected card registers with `SkinsManager`, which keeps one active card at a
 * time. Paying with coins and watching a video both end in `UnlockCase`.
 */
#include "economy/skins/SkinCase.h"

#include "economy/skins/SkinsManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/level/GameData.h"
#include "publisher/facade/OstrelGlimt.h"

SkinCase::State SkinCase::state() const {
    // Tested first, since a look in use is normally unlocked as well.
    if (GameData::data->cur_skin[case_type] == case_id) return State::inUse;
    if (SkinsManager::IsUnlocked(case_type, case_id)) return State::unlocked;
    const bool forCoins = SkinsManager::OfferOf(case_id).type_unlock == SkinsManager::SkinUnlockType::coins;
    return forCoins ? State::forCoins : State::forVideo;
}

void SkinCase::UpdateSkinCase() {
    switch (state()) {
    case State::inUse: text->SetTerm("InUse"); break;
    case State::unlocked: text->SetTerm(selected ? "Select" : "Available"); break;
    case State::forCoins:
        text->SetText(NumberFormat::FormatValue(SkinsManager::OfferOf(case_id).unlock_value) + "<sprite=0>");
        break;
    case State::forVideo: text->SetText("<sprite=2>" + Tr(selected ? "Unlock" : "Free")); break;
    }
    ShowState(state());
    objRing->SetActive(selected);
    objAction->SetActive(selected && state() != State::inUse);
}

void SkinCase::Select() {
    selected ? Deactivate() : Activate();
}

void SkinCase::Activate() {
    MenuScreen::Sound(SndInterface::click_select);
    // Must come before the preview is drawn: it deactivates the previous card, which puts the
    // gloves in use back into the preview.
    SkinsManager::Instance->SetupActiveCase(*this);
    selected = true;
    UpdateSkinCase();
    const bool unlocked = SkinsManager::IsUnlocked(case_type, case_id);
    SkinsManager::Instance->UpdateSkinUI(case_type, case_id, !unlocked);
    // An unlocked look is worn on the same tap, and `FinishChoice` then deselects the card again.
    if (unlocked) Action();
}

void SkinCase::Deactivate() {
    selected = false;
    SkinsManager::Instance->ResetActiveCase();
    UpdateSkinCase();
    SkinsManager::Instance->ShowCurrentSkin();
}

void SkinCase::Action() {
    if (state() == State::forCoins) {
        CurrencyManager::Instance->TryDeductCurrency(
            GameCurrencyType::coins, SkinsManager::OfferOf(case_id).unlock_value,
            Guard([this](bool paid) { UnlockCase(paid); }), true, true, SpendCurrencyType::empty);
    } else if (state() != State::forVideo) {
        SkinsManager::ChooseSkin(case_type, case_id);
        FinishChoice();
    } else if (SkinsManager::Instance->IsVideoReady()) {
        OstrelGlimt::ShowRewardedVideo(Guard([this](bool earned) { AdsSkinUnlockCallback(earned); }),
                                       "rewardedSkinUnlock");
    } else {
        Log::Info("NO RV AVAILABLE");
    }
}

void SkinCase::AdsSkinUnlockCallback(bool result) {
    if (!result) return Log::Info("RV SKIPPED");
    MenuScreen::Sound(SndInterface::click_select);
    UnlockCase(true);
}

void SkinCase::UnlockCase(bool result) {
    if (!result) return;
    Platform::Instance->Pulse(Haptic::success);
    SkinsManager::UnlockSkin(case_type, case_id);
    FinishChoice();
}

void SkinCase::FinishChoice() {
    // A payment or a video may end after another card was selected; deactivating then would clear
    // that card's place as the active one.
    if (selected) Deactivate();
    // Updates the whole type, because the look worn before must lose its mark.
    SkinsManager::Instance->UpdateCases(case_type);
}
