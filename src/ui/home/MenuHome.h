#pragma once

#include "framework/data/UnlockType.h"
#include "ui/frame/MenuScreen.h"

class HighlightItem;
class MenuGameBombsItem;
struct Color;

/// The screen between levels: Begin, the player's power and the buttons of the features. A screen that changes what
/// it shows calls its three refreshes.
class MenuHome : public MenuScreen, public SingleInstance<MenuHome> {
public:
    /// It stays hidden while the path has a walk to show or the league has results; they show it when they are done.
    void ShowMenu(NavAnimType aimType);
    void HideMenu(NavAnimType aimType);

    /// Labels, bars and the small buttons. Nothing while hidden.
    void RefreshMenu();
    /// Shows the unlocked buttons, and then a level-up, an unlock or a hint, whichever is due. Nothing while hidden.
    void RefreshUnlocks();
    void RefreshHighlights();

    Color GetPowerColor() const;

    /// Where on the screen that feature's button is, or is about to be.
    Vector3 UnlockPos(UnlockType type) const;
    // The feature buttons' handlers.
    void SelectChestsStage() { SelectFeature(UnlockType::level_chests); }
    void SelectDailyRewards() { SelectFeature(UnlockType::daily_rewards); }
    void SelectPatrolRewards() { SelectFeature(UnlockType::patrol_rewards); }
    void SelectTaskCenter() { SelectFeature(UnlockType::task_center); }
    void SelectPackRewards() { SelectFeature(UnlockType::pack_rewards); }
    void SelectProgressRewards() { SelectFeature(UnlockType::progress_rewards); }
    void SelectAdsRewards() { SelectFeature(UnlockType::ads_rewards); }
    void SelectFortune() { SelectFeature(UnlockType::fortune_wheel); }
    void SelectSpecialOffers() { SelectFeature(UnlockType::special_offers); }
    void SelectChainOffers() { SelectFeature(UnlockType::chain_offers); }
    void SelectBonusLevels() { SelectFeature(UnlockType::bonus_levels); }
    void SelectTournaments() { SelectFeature(UnlockType::tournaments); }
    void SelectBegin();
    /// Runs `open` when the hub is next on show with no popup of its own due, in place of that refresh's hint.
    void OpenWhenShown(std::function<void()> open) { openWhenShown = std::move(open); }

private:
    struct Feature {
        UnlockType type;
        bool onLeft;
        Ref<RectTransform> button;
        Ref<HighlightItem> badge;
    };

    void Build() override;
    /// Closes the gaps in both columns, but leaves one for a button that is being unlocked.
    void ArrangeButtons();
    void OnEnabled() override;
    void OnFrame() override;

    const Feature& FeatureOf(UnlockType type) const;
    void RefreshPower();
    void RefreshOfferTimer();
    void RefreshTournament();
    /// False when the hub has nothing of its own to point at or to offer.
    bool ShowNextHint();
    void ShowHint(UnlockType type, std::string_view tip);
    /// Only the hub's own; another screen's stays.
    void HideHint();

    /// The sound and the pause in input of a tap, then the feature's screen.
    void SelectFeature(UnlockType type);
    void SelectSettings();
    void SelectNoAds();
    void SelectPowerInfo();

    static constexpr float timerRefreshDelay = 1;  ///< Seconds between two redraws of the offer's countdown.

    std::vector<Feature> features;  ///< Each column from the top down.
    std::vector<Ref<MenuGameBombsItem>> bombItems;
    Ref<Node> obj_help_layer, objNoAdsButton, objPowerInfo, objSpecialObjectTimer, objTournamentsPos;
    Ref<ProgressBar> sliderPower;
    Ref<Label> text_world, text_stage, text_days, text_start, text_tournaments_pos, textPower, textSpecialOfferTimer;
    std::function<void()> openWhenShown;
    float timerRefresh = 0;
    bool activeTimer = false;
};
