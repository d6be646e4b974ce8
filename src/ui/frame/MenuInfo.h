#pragma once

#include "ui/frame/MenuScreen.h"

enum class InfoType { generic_text, no_ads, power };

/// A short message that hides itself, or one of two panels that explain something. While one shows, others are dropped.
class MenuInfo : public MenuScreen, public SingleInstance<MenuInfo> {
public:
    /// `message` is already translated.
    void ShowMenu(const std::string& message);
    void ShowMenu(InfoType type);
    void HideMenu() { Close(); }

private:
    static constexpr float hideDelay = 1.75f;  ///< Unscaled seconds.

    void Build() override;
    void OnFrame() override;
    /// The panel of `curTypeID`, and of the power panel the rows that the player can use.
    void ActivateActiveInfo();
    void SelectClose();
    void SelectUpgrades();
    void SelectTalents();
    void SelectArtifacts();
    void Leave();

    Ref<Label> textMessage;
    std::array<Ref<Node>, 3> objInfos;       ///< By `InfoType`.
    std::array<Ref<Node>, 3> objPowerInfos;  ///< Upgrades, talents, artifacts.
    InfoType curTypeID = InfoType::generic_text;
    bool autoHide = false;
    float hideTimer = 0;
};
