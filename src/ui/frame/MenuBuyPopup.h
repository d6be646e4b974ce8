#pragma once

#include "ui/frame/MenuScreen.h"

class RewardBundle;

/// Asks the player to confirm a purchase that is paid with coins or gems.
class MenuBuyPopup : public MenuScreen, public SingleInstance<MenuBuyPopup> {
public:
    using BuyCallBack = std::function<void()>;

    /// `price` is rich text, where `<sprite=0>` is a gem. `callback` runs on yes, and does the charging and granting.
    void ShowMenu(const RewardBundle& item, const std::string& price, BuyCallBack callback);
    void HideMenu();

private:
    void Build() override;
    void SelectClose();
    void SelectAction();

    Ref<Node> rewardTransform;
    Ref<Label> textAction;
    BuyCallBack callBack;
};
