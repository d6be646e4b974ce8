/*
 * Runs the wheel's screen: it shows what the next spin costs and passes the player's choice to
 * `FortuneManager`. A tap hides the buttons at once, and the manager answers through
 * `BeginFortuneSpin`, which also takes away the way back and starts the wheel. While the wheel
 * turns, `Redraw` does nothing; the refresh after the reward popup brings the controls back.
 */
#include "features/fortune/MenuFortune.h"

#include "economy/ads/AdsSystem.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "features/fortune/FortuneManager.h"
#include "features/fortune/MenuFortuneWheel.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/home/MenuHelp.h"
#include "ui/kit/PushButton.h"

namespace {

constexpr int spinStep = 1;  ///< Of the tutorial.

}  // namespace

void MenuFortune::ShowMenu() {
    if (!OpenOverHub()) return;
    textRewardsRefresh->Follow(TimerType::day_refresh, Lead("fortune_wheel_info"));
    // The cards come first, since `Redraw` only updates their marks and pose.
    fortuneWheel->PrepareWheel();
    Redraw();
    if (DataFortune::data->spin_ads_free_left > 0) AdsSystem::ReportVideoOffer(AdsRvTypes::fortune_spin);
}

void MenuFortune::Redraw() {
    // `RefreshWheel` sets the wheel's progress to zero, which would start a running spin over, and
    // the buttons would come back in the middle of it.
    if (fortuneWheel->IsSpin()) return;
    uiAnim->UpdateRVItems();
    objBackButton->SetActive(true);
    fortuneWheel->RefreshWheel();
    textDone->SetActive(FortuneManager::WheelEmpty());
    if (FortuneManager::WheelEmpty()) return HideButtons();

    RefreshButtons();
    MenuHelp::Instance->HideHelp();
    if (TutorialStep() != spinStep) return;
    MenuHelp::Instance->ShowHelp(HelpType::leftHand, butSpin->rect());
    MenuHelp::Instance->ShowHelp(HelpType::centerTips, butSpin->rect(), {0, 64, 0}, "help_fortune1");
}

void MenuFortune::RefreshButtons() {
    const DataFortune& saved = *DataFortune::data;
    const bool free = FortuneManager::SpinTried() == 0;
    auto offer = [&](Role role, const std::string& action, const char* info) {
        butSpin->role = role;
        textSpinAction->SetText(action);
        textSpinInfo->SetTerm(info);
    };
    // Same order as in `TrySpin`: the free spin goes before the keys, so a player with keys is not
    // told that one will be spent.
    if (free) {
        offer(Role::confirm, Tr("fortune_wheel_spin"), "fortune_wheel_free");
    } else if (saved.spin_keys > 0) {
        offer(Role::primary, fmt::format("<sprite=0>{}/1", saved.spin_keys), "fortune_wheel_spin");
    } else {
        offer(Role::info, Tr("fortune_wheel_buy"), "fortune_wheel_no_spins");
    }
    objButSpin->SetActive(true);
    // The video is held back until the free spin is used, and then stands beside the key or the
    // buy offer.
    objButFree->SetActive(!free && saved.spin_ads_free_left > 0);
    textAdsInfo->SetText(Lead("patrol_remaining") + std::to_string(saved.spin_ads_free_left));
}

void MenuFortune::HideButtons() {
    objButSpin->SetActive(false);
    objButFree->SetActive(false);
}

void MenuFortune::SelectSpin() {
    Sound(SndInterface::click_select);
    FinishTutorialStep(spinStep);
    // Without a free spin or a key the same button leads to the purchase, and the buttons stay for
    // when the popup closes.
    if (DataFortune::data->spin_keys > 0 || FortuneManager::SpinTried() == 0) {
        HideButtons();
        return FortuneManager::Instance->TrySpin();
    }
    MenuBuyPopup::Instance->ShowMenu(RewardBundle().Keys(KeyType::fortune, FortuneManager::fortuneKeyCount),
                                     fmt::format("<sprite=0>x{}", FortuneManager::FortuneKeyPrice),
                                     [] { FortuneManager::Instance->BuyFortuneKeys(); });
}

void MenuFortune::SelectSpinAds() {
    Sound(SndInterface::click_select);
    HideButtons();
    FortuneManager::Instance->TrySpinAds();
}

void MenuFortune::BeginFortuneSpin() {
    // Again, since a redraw during the video may have brought them back.
    HideButtons();
    objBackButton->SetActive(false);
    MenuHelp::Instance->HideHelp();
    // From here `IsSpin` is true, so the changes above must be made before it or a redraw could no
    // longer put them right.
    fortuneWheel->SpinWheel();
}
