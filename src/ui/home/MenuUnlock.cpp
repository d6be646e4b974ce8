/*
 * Runs an unlock from the popup to the landing. VerifyUnlock asks the rules for a due feature and
 * opens the popup, SelectContinue starts the flight, and OnFrame moves the icon until it lands,
 * stores the new status and fires RefreshUnlocks.
 */
#include "ui/home/MenuUnlock.h"

#include "engine/core/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataUser.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/UnlockRules.h"

bool MenuUnlock::VerifyUnlock() {
    const std::optional<UnlockType> due = NextUnlock();
    if (!due) return false;
    if (due == UnlockType::tournaments) MenuHome::Instance->RefreshMenu();
    ShowMenu(*due);
    return true;
}

void MenuUnlock::ShowMenu(UnlockType unlockType) {
    if (!Open()) return;
    unlockID = unlockType;
    Sound(SndInterface::unlock_show);
    RefreshMenu();
}

// Also undoes what the last flight left behind: the faded background, the hidden presentation and
// the moved, shrunken and hidden icon. The enumerator's name serves as the text key, so renaming
// one changes the keys too.
void MenuUnlock::RefreshMenu() {
    const std::string name(EnumName(unlockID));
    textName->SetTerm(name);
    textDescription->SetTerm("unlock_desc_" + name);
    imgUnlock->sprite = Sprite::Named(HomeFeatures::IconOf(unlockID));
    imgBackground->color.a = 1;
    objPresentation->SetActive(true);
    rectUnlock->SetAnchoredPosition({});
    rectUnlock->node().SetLocalScale(startScale);
    rectUnlock->node().SetActive(true);
}

void MenuUnlock::SelectContinue() {
    Sound(SndInterface::click_select);
    Sound(SndInterface::unlock_move);
    objPresentation->SetActive(false);
    initPos = rectUnlock->node().position();
    // The target is read once, at take-off, and the flight keeps to it.
    SyncTargetUnlockPos();
    lerpTimer = lerpTarTimer = 0;
    lerpSpeed = 1;
    isUnlockAnim = true;
}

void MenuUnlock::SyncTargetUnlockPos() {
    const auto tab = MenuNavigation::TabOf(unlockID);
    targetUnlockPos = tab ? MenuNavigation::Instance->UnlockPos(*tab) : MenuHome::Instance->UnlockPos(unlockID);
}

void MenuUnlock::OnFrame() {
    if (!isUnlockAnim) return;
    // The icon chases a point that speeds up, which starts it gently and lands it fast.
    const float dt = TimeManager::DeltaTime();
    // With frames of 0.02 s the first one brings the speed to 1.1, the leading point to 0.022 and
    // the icon to only 0.0013 of the way.
    lerpSpeed += 5 * dt;
    lerpTarTimer += lerpSpeed * dt;
    lerpTimer = Lerp(lerpTimer, lerpTarTimer, 3 * dt);

    imgBackground->color.a = 1 - Clamp01(lerpTimer);
    rectUnlock->node().SetPosition(Lerp(initPos, targetUnlockPos, lerpTimer));
    rectUnlock->node().SetLocalScale(Lerp(startScale, 1.0f, lerpTimer));
    if (lerpTimer < 1) return;

    isUnlockAnim = false;
    // Closed before the event, so that IsUnlocking is false for its listeners. The status is set
    // before UnlockFinished saves.
    HideMenu();
    HomeFeatures::Status(unlockID) = HomeFeatures::hintPending;
    UnlockFinished();
    EventsManager::Instance->TriggerEvent(EventName::RefreshUnlocks);
}

void MenuUnlock::UnlockFinished() {
    Sound(SndInterface::unlock_finish);
    rectUnlock->node().SetActive(false);
    if (const auto tab = MenuNavigation::TabOf(unlockID)) {
        // The bar reads this entry in RefreshNavigation, so it has to be set first. Features on
        // the hub have none.
        DataGame::data->unlockButtons[int(*tab)] = 1;
        MenuNavigation::Instance->RefreshNavigation();
    }
    DataGame::data->Save();
    DataUser::data->Save();
}
