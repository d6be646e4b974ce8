#include "features/FeatureScreen.h"

#include "framework/data/DataUser.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

int FeatureScreen::TutorialStep() const {
    return DataUser::data->unlockStatus[feature];
}

void FeatureScreen::FinishTutorialStep(int step) const {
    if (TutorialStep() != step) return;
    DataUser::data->unlockStatus[feature] = step + 1;
    DataUser::data->Save();
    MenuHelp::Instance->HideHelp();
}

void FeatureScreen::ReturnHome() {
    constexpr int homeTab = 2;
    MenuHome::Instance->RefreshHighlights();
    MenuHome::Instance->RefreshUnlocks();
    MenuNavigation::Instance->ShowMenu(homeTab);
}
