#pragma once

#include "ui/frame/MenuScreen.h"

class MenuTalentsItem;
class MenuTalentsLvl;
class UiParticles;

/// The talents tab: an endless track of attack bonuses, bought one by one with coins, ten for each player level.
/// A fixed window of rows is redrawn around the next talent, so the track's length costs nothing.
class MenuTalents : public MenuScreen, public SingleInstance<MenuTalents> {
public:
    static constexpr int itemsCountPerLvl = 10;

    void ShowMenu(NavAnimType aimType);
    void HideMenu(NavAnimType aimType);
    void RefreshTalents();
    /// The player's level admits the next talent, and the coins reach its price.
    bool CanUpgradeTalent() const;
    /// The remote switch of the talents, copied when the SDK has started; on until then, and without the screen.
    /// The growth of attack, the difficulty and several screens follow it.
    static bool ActiveTalents() { return !Instance || Instance->activeTalents; }

private:
    static constexpr int itemsCount = 10;
    static constexpr int nextRow = itemsCountPerLvl / 2;  ///< Holds the talent that is for sale.
    static constexpr float moveOffset = 267;              ///< From one row to the next.

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;
    void PurchaseTalent();
    void OnPurchaseTalentSuccess(bool result);
    void MoveToNextTalent();
    void RefreshRows();
    void RefreshHelp();

    std::array<Ref<MenuTalentsItem>, itemsCount> itemsUpgrade;
    std::array<Ref<MenuTalentsLvl>, itemsCount> itemsLvl;
    Ref<RectTransform> rectTrack, rectAction;
    Ref<RectTransform> rectPlayerLevel;  ///< The line up to which the player's level reaches.
    Ref<Label> textAction, textDamage, textPrice;
    Ref<Node> imgBlock;
    Ref<UiParticles> burst;

    bool activeTalents = true;
    bool smoothSnap = false;
    float curPos = 0;  ///< Of the track, from where it rests.
    float lerp = 0;
};
