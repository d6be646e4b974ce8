#pragma once

#include "framework/data/UnlockType.h"
#include "ui/frame/MenuScreen.h"

/// A screen that opens over the home hub for one feature, and carries that feature's tutorial.
class FeatureScreen : public MenuScreen {
protected:
    explicit FeatureScreen(UnlockType feature) : feature(feature) {}

    /// The feature's unlock status, which counts the steps of its tutorial from 1.
    int TutorialStep() const;
    /// If the tutorial stands at `step`: moves it on, saves, and takes the hint away.
    void FinishTutorialStep(int step) const;
    /// For the close button: the hub's badges, its next unlock or hint, and the tab bar.
    static void ReturnHome();

private:
    UnlockType feature;
};
