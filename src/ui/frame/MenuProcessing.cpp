/*
 * Raises the curtain on one bus event and lowers it on another. The flag that comes with the first
 * picks the opaque form with a tip, or the veil with a time limit.
 */
#include "ui/frame/MenuProcessing.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/events/EventsManager.h"

void MenuProcessing::OnEnabled() {
    Listen(this, EventName::ProcessingStart, &MenuProcessing::ShowMenu);
    Listen(this, EventName::ProcessingEnd, &MenuProcessing::HideMenu);
}

void MenuProcessing::ShowMenu(bool flatBack) {
    if (std::exchange(isShow, true)) return;
    autoHide = !flatBack;
    autoHideTimer = 0;
    objAlphaBack->SetActive(!flatBack);
    objFlatBack->SetActive(flatBack);
    objTips->SetActive(flatBack);
    if (flatBack) {
        // The tips take turns: "tips0" up to "tips3", then "tips0" again.
        textTips->SetTerm("tips" + std::to_string(tipsID));
        tipsID = (tipsID + 1) % tipsMaxCount;
    }
    // The world behind the opaque curtain goes at once, so the curtain cannot take its time.
    uiAnim->ShowUI(flatBack);
    PauseInput();
}

void MenuProcessing::HideMenu() {
    if (Close()) PauseInput();
}

void MenuProcessing::OnFrame() {
    if (isShow && autoHide && (autoHideTimer += Time::unscaledDeltaTime()) > autoHideDelay) {
        // Sent over the bus, so other listeners also learn of the end.
        EventsManager::Instance->TriggerEvent(EventName::ProcessingEnd);
    }
}
