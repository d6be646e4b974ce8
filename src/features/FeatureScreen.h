#pragma once

#include "framework/analytics/PlacementType.h"
#include "framework/data/UnlockType.h"
#include "ui/frame/MenuScreen.h"

class HighlightItem;
class TabBar;
class Widget;

/// A screen that opens over the home hub for one feature, carries that feature's tutorial, and hands back to the hub.
class FeatureScreen : public MenuScreen {
public:
    /// Does nothing while it is hidden.
    void RefreshMenu();
    /// With `refreshUnlocks` the hub goes on to its next unlock, offer or hint.
    void HideMenu(bool refreshUnlocks = true);

protected:
    /// What becomes of the currency bar and the tab bar.
    enum class Bars { kept, withoutPlus, hidden };

    struct Traits {
        UnlockType feature;
        PlacementType placement;
        NavAnimType side = NavAnimType::gen;
        Bars bars = Bars::kept;
        bool followsDate = true;  ///< Redraws whenever the date is checked.
    };

    explicit FeatureScreen(const Traits& traits) : traits(traits) {}

    /// An empty popup, clear of the currency bar. With a `height` of 0 it fits what is put into it.
    Widget AddFrame(const char* title, float height = 0);
    static HighlightItem& AddBadge(TabBar& tabs, int tab);
    /// False, with nothing done, when it is already shown. It does not draw.
    bool OpenOverHub();
    virtual void Redraw() = 0;
    /// Runs before the hub takes over.
    virtual void OnHidden() {}
    void SelectClose();
    void OnEnabled() override;

    /// The feature's unlock status, which counts the steps of its tutorial from 1.
    int TutorialStep() const;
    /// If the tutorial stands at `step`: moves it on, saves, takes the hint away, and answers true.
    bool FinishTutorialStep(int step) const;

private:
    Traits traits;
};
