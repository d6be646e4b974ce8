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
    /// Without `refreshUnlocks` the hub beneath is left as it stands, whatever the screen's `Handback`.
    void HideMenu(bool refreshUnlocks = true);

protected:
    /// What becomes of the currency bar and the tab bar.
    enum class Bars { kept, withoutPlus, hidden };
    /// What hiding the screen redraws of the hub beneath it. Each feature's screen has its own rule.
    enum class Handback {
        none,       ///< Nothing, not even a hint of its own: its close button hands back.
        redraw,     ///< The hub and its progress path's rewards, but neither badges nor the next unlock.
        resume,     ///< The hub, which then goes on to its next unlock, offer or hint.
        resumeAll,  ///< The same, with the badges before the next unlock.
    };
    /// What the close button does besides hiding.
    enum class Closing {
        handBack,    ///< First the hub's badges and its next unlock, and the home tab; then it hides.
        hideFirst,   ///< Hides first, since hiding takes every hint away; then the same.
        keepTabBar,  ///< The badges and the next unlock; then it hides, and the tab bar is left alone.
        back,        ///< Hides; then the home tab and the currency bar come back.
    };

    struct Traits {
        UnlockType feature;
        PlacementType placement;
        NavAnimType side = NavAnimType::gen;
        Bars bars = Bars::kept;
        bool followsDate = true;  ///< Redraws whenever the date is checked.
        Handback handback = Handback::resume;
        Closing closing = Closing::handBack;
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
