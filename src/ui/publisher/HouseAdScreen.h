#pragma once

#include "publisher/houseads/HouseAds.h"
#include "ui/publisher/PassingMenu.h"

class Label;
class ProgressBar;

/// The interstitial and the rewarded spot. It only shows the ad library's state and passes the player's taps on.
class HouseAdScreen : public PassingMenu {
public:
    void Build();
    void OnFrame() override;

private:
    HouseAds::Ad ad{};  ///< As last seen, so that the picture holds while it fades out.
    Ref<Node> closeButton, waiting, finished;
    Ref<ProgressBar> bar;
    Ref<Label> countdown;
    int secondsLeft = 0;
};
