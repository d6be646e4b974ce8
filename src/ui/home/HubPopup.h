#pragma once

#include "framework/analytics/PlacementType.h"
#include "ui/frame/MenuScreen.h"

class Widget;

/// A feature's popup over the home hub. It redraws when the date is checked, and hands back to the hub when it hides.
class HubPopup : public MenuScreen {
public:
    /// Does nothing while it is hidden.
    void RefreshMenu();
    /// Also returns the reward cards that it borrowed.
    void HideMenu();

protected:
    /// The empty frame, clear of the currency bar. With a `height` of 0 it fits what is put into it.
    Widget AddFrame(const char* title, float height = 0);
    /// False, with nothing done, when it is already shown.
    bool OpenOverHub(PlacementType placement);
    virtual void Redraw() = 0;
    void SelectClose();

private:
    void OnEnabled() override;
};
