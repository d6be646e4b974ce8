#pragma once

#include "ui/frame/MenuScreen.h"

class CardShop;

/// The shop's gem packs in a popup, for a player who has run short.
class MenuGemsAdd : public MenuScreen, public SingleInstance<MenuGemsAdd> {
public:
    using CallBack = std::function<void()>;

    void ShowMenu(CallBack close_call_back);
    void HideMenu();

private:
    void Build() override;
    void OnEnabled() override;
    void RefreshMenu();
    void RefreshGems();
    void SelectClose();

    std::vector<Ref<CardShop>> cardsGems;
    CallBack closeCallBack;
};
