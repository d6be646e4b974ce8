/*
 * Uses the id as an index into `uiAnim` and forwards the call to the `UIAnimation` there.
 */
#include "ui/frame/UIManager.h"

void UIManager::ShowUI(id uiID, bool prewarmed) {
    if (UIAnimation* canvas = Instance->uiAnim[int(uiID)]) canvas->ShowUI(prewarmed);
}

void UIManager::HideUI(id uiID, bool prewarmed) {
    if (UIAnimation* canvas = Instance->uiAnim[int(uiID)]) canvas->HideUI(prewarmed);
}
