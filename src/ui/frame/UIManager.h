#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SingleInstance.h"
#include "ui/frame/UIAnimation.h"

/// Stands on the root of all menus, and lets a canvas be shown or hidden by its id.
class UIManager : public Component, public SingleInstance<UIManager> {
public:
    enum class id {
        SkinsTypes,
        SkinsBombGen,
        SkinsBombBlack,
        SkinsBombBall,
        SkinsBombMul,
        SkinsBombRocket,
        SkinsHands,
        GameHUD,
        GameCurrencyUI,
        GameUpgrades,
        GameUpgradesUnlocked,
        GameSkinsUnlocked,
        GameBombsUnlocked,
        RewardRetentionChest,
        RewardVipChest,
        RewardGiftChest,
        RewardBonusChests,
        RewardCountryChests,
        RewardBuyChest,
        ChestManager,
        IngameHUD,
        FailResults,
        GameResults,
        Loading,
        Chests,
        ShopMenu,
        ShopOffer,
        ShopMoreCurrency,
        ShowAdsBreak,
        Overlay
    };

    /// Scaled seconds from the start of a clip until what it needed is switched off.
    static constexpr float DisableAnimTime = 1.5f;

    static void Register(id uiID, UIAnimation& canvas) { Instance->uiAnim[int(uiID)] = canvas; }
    /// Both do nothing for an id that no canvas has taken.
    static void ShowUI(id uiID, bool prewarmed);
    static void HideUI(id uiID, bool prewarmed);

private:
    std::array<Ref<UIAnimation>, enumCount<id>> uiAnim;
};
