/*
 * Shows a message that hides itself, or a panel that stays until it is closed, on one screen. Both
 * ways of showing end in the same opening step, and a power row closes the screen before it
 * navigates.
 */
#include "ui/frame/MenuInfo.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuNavigation.h"

void MenuInfo::ShowMenu(const std::string& message) {
    // Checked before the text is set, or a dropped message would still replace the words on show.
    if (isShow) return;
    textMessage->SetText(message);
    ShowMenu(InfoType::generic_text);
}

void MenuInfo::ShowMenu(InfoType type) {
    if (!Open()) return;
    curTypeID = type;
    ActivateActiveInfo();
    autoHide = type == InfoType::generic_text;
    hideTimer = 0;
}

void MenuInfo::ActivateActiveInfo() {
    for (size_t i = 0; i < objInfos.size(); ++i) objInfos[i]->SetActive(InfoType(i) == curTypeID);
    objPowerInfos[0]->SetActive(HomeFeatures::IsAvailable(UnlockType::nav_upgrades));
    objPowerInfos[1]->SetActive(HomeFeatures::IsAvailable(UnlockType::nav_talents));
    objPowerInfos[2]->SetActive(HomeFeatures::IsAvailable(UnlockType::nav_artifacts));
}

void MenuInfo::OnFrame() {
    // The sum stands last in the condition, so time counts only while a message that hides itself
    // is shown.
    if (isShow && autoHide && (hideTimer += Time::unscaledDeltaTime()) > hideDelay) HideMenu();
}

void MenuInfo::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}

void MenuInfo::Leave() {
    Sound(SndInterface::click_select);
    HideMenu();
}

void MenuInfo::SelectUpgrades() {
    Leave();
    MenuNavigation::Instance->SelectUpgrades();
}

void MenuInfo::SelectTalents() {
    Leave();
    MenuNavigation::Instance->SelectTalents();
}

void MenuInfo::SelectArtifacts() {
    Leave();
    MenuNavigation::Instance->SelectArtifacts();
}
