/*
 * Sells talents in a fixed order. The count of talents bought is the track's whole progress: the
 * next talent's index, level and price all derive from it. A purchase passes the level gate and
 * the coin charge, and its callback then starts the slide, raises the count and saves. OnFrame
 * moves the track by one row and redraws it around the new count.
 */
#include "economy/talents/MenuTalents.h"

#include "economy/talents/MenuTalentsItem.h"
#include "economy/talents/MenuTalentsLvl.h"
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "framework/audio/AmbientManager.h"
#include "framework/config/TalentsConfig.h"
#include "framework/data/SaveComponents.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuNavigation.h"

namespace {

int& Bought() {
    return DataUser::data->talents_upgrades;
}

// Levels count from 0, with ten talents each: after 29 purchases 29 / 10 = 2, so level 2 is
// enough, and after 30 level 3 is needed.
bool IsGateOpen() {
    return DataUser::data->user_level >= Bought() / MenuTalents::itemsCountPerLvl;
}

}  // namespace

void MenuTalents::OnCreated() {
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        TalentsConfig::SyncConfig();
        activeTalents = TalentsConfig::GetConfig().activeTalents;
    }));
}

void MenuTalents::ShowMenu(NavAnimType aimType) {
    Open(aimType);
    AmbientManager::Instance->LowPass(true);
    RefreshTalents();
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::talents);
}

void MenuTalents::HideMenu(NavAnimType aimType) {
    Close(aimType);
}

bool MenuTalents::CanUpgradeTalent() const {
    return IsGateOpen() && CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins) >=
                               NumberCalculator::GetTalentPrice(Bought());
}

void MenuTalents::PurchaseTalent() {
    if (!IsGateOpen()) return Sound(SndInterface::click_locked);
    HomeFeatures::FinishHint(UnlockType::nav_talents);
    Sound(SndInterface::click_select);
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::coins, NumberCalculator::GetTalentPrice(Bought()),
                                                 Guard([this](bool paid) { OnPurchaseTalentSuccess(paid); }), true,
                                                 true, SpendCurrencyType::empty);
}

void MenuTalents::OnPurchaseTalentSuccess(bool result) {
    if (!result) return;
    // Has to run before the count rises: its redraw must still show the bought talent on the sale
    // row, which then shrinks while the track slides. A slide left over from an earlier purchase
    // is cut short here.
    MoveToNextTalent();
    ++Bought();
    MenuNavigation::Instance->RefreshHighlights();
    DataUser::data->Save();
    DataCurrency::data->Save();
    DataTasks::data->Save();
}

void MenuTalents::MoveToNextTalent() {
    RefreshTalents();
    itemsUpgrade[nextRow]->HideItem();
    burst->Play();
    lerp = curPos = 0;
    smoothSnap = true;
}

void MenuTalents::OnFrame() {
    if (!smoothSnap) return;
    // With frames of 1/60 s, lerp goes 0.004, 0.012, 0.029, 0.062 and passes 1 on the eighth
    // frame, hence the clamp below.
    lerp += Lerp(lerp, 1.0f, Clamp01(0.25f * Time::deltaTime()));  // About doubles each frame.
    curPos = Lerp(curPos, -moveOffset, Clamp01(lerp));
    if (lerp >= 1) {
        // Every row now stands where the one below it stood, so the jump back and the redraw cancel out.
        curPos = 0;
        smoothSnap = false;
        RefreshTalents();
    }
    rectTrack->SetAnchoredPosition({0, curPos});
}

void MenuTalents::RefreshTalents() {
    // Purchases and other callers may ask for a redraw while the screen is closed; ShowMenu
    // catches up, since it refreshes after Open.
    if (!isShow) return;
    RefreshRows();
    imgBlock->SetActive(!IsGateOpen());
    textAction->SetTerm(IsGateOpen() ? "menu_improve" : "talent_small_lvl");
    textDamage->SetText(NumberFormat::FormatValue(NumberCalculator::GetTalentValue(Bought()), true));
    textPrice->SetText("<sprite=0>" + NumberFormat::FormatValue(NumberCalculator::GetTalentPrice(Bought())));
    MenuNavigation::Instance->RefreshHighlights();
    RefreshHelp();
}

void MenuTalents::RefreshRows() {
    const int userLevel = DataUser::data->user_level;
    int targetLvlMaxID = -1;  // The first row that the player's level does not reach.
    for (int row = 0; row < itemsCount; ++row) {
        // With 26 bought, rows 0 to 9 show talents 21 to 30, and row 5 holds talent 26. At player
        // level 2 the last row of that level is row 8, so the line goes to row 9, just below
        // talent 30.
        const int talent = Bought() + row - nextRow;
        // Division rounds towards zero, so -5 / 10 would count as level 0. Rows before the start
        // of the track get -1 instead and stay hidden.
        const int lvl = talent < 0 ? -1 : talent / itemsCountPerLvl, id = talent % itemsCountPerLvl;
        itemsLvl[row]->RefreshItem(lvl);
        itemsLvl[row]->ItemVisibility(lvl >= 0 && (id == 0 || id == itemsCountPerLvl - 1));
        itemsUpgrade[row]->ItemVisibility(row >= nextRow);
        if (row >= nextRow) itemsUpgrade[row]->RefreshItem(talent, lvl > userLevel);
        if (lvl == userLevel) targetLvlMaxID = row + 1;
    }
    // The index is -1 when no row has the player's level, and 10 when the top row still has it;
    // the line is hidden in both cases.
    const bool inSight = targetLvlMaxID >= 0 && targetLvlMaxID < itemsCount;
    rectPlayerLevel->node().SetActive(inSight);
    if (inSight) rectPlayerLevel->SetAnchoredPosition({0, itemsLvl[targetLvlMaxID]->FocusYPos()});
}

void MenuTalents::RefreshHelp() {
    MenuHelp& help = *MenuHelp::Instance;
    // The help is for a first purchase that can be made right now. Otherwise the hint counts as
    // finished.
    if (Bought() > 0 || !CanUpgradeTalent()) {
        HomeFeatures::FinishHint(UnlockType::nav_talents);
        return help.HideHelp();
    }
    help.ShowHelp(HelpType::rightHand, *rectAction);
    help.ShowHelp(HelpType::centerTips, *rectAction, {0, 275, 0}, "help_talents1");
}
