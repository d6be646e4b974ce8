#pragma once

#include "engine/scene/Component.h"

class CountdownLabel;
class Label;
class Widget;

/// One offer's card. Once prepared it watches the offer's countdown, also while the screen is hidden, and ends the
/// offer.
class MenuSpecialOffersItem : public Component {
public:
    static constexpr float width = 980, height = 680;

    explicit MenuSpecialOffersItem(int id) : offerID(id) {}
    static MenuSpecialOffersItem& Add(Widget list, int id);

    /// Shows and fills it if its offer is on sale, and hides it otherwise.
    void PrepareItem();
    void RefreshStatus(bool forceStatus);
    bool IsActive() const;

private:
    static constexpr int valueFactor = 6;          ///< Of the struck-out price.
    static constexpr float timerRefreshDelay = 1;  ///< Seconds.

    void OnFrame() override;
    void SelectItem() const;

    int offerID;
    std::array<Ref<Node>, 2> rewardTransforms;  ///< The main content; coins and gems.
    Ref<Label> textInfo, textPrice;
    Ref<CountdownLabel> textTimer;
    float timerRefresh = 0;
};
