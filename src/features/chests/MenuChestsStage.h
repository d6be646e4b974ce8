#pragma once

#include "features/FeatureScreen.h"

class ChestStage;
class Panel;
class RewardBundle;
class ScrollSnap;
class UiParticles;
class ViewportOptimizer;

/// The next ten level chests down a track, and the wins towards the first of them.
class MenuChestsStage : public FeatureScreen, public SingleInstance<MenuChestsStage> {
public:
    MenuChestsStage()
        : FeatureScreen({.feature = UnlockType::level_chests,
                         .placement = PlacementType::LevelChests,
                         .side = NavAnimType::left,
                         .bars = Bars::hidden,
                         .followsDate = false,
                         .handback = Handback::resumeAll,
                         .closing = Closing::back}) {}

    void ShowMenu();

private:
    static constexpr int chests_count = 10;
    static constexpr float cardStep = 350;     ///< From one chest to the next.
    static constexpr float focusOffset = 250;  ///< The next chest is held this far below the list's top.
    static constexpr float moveDelay = 0.25f, moveEnd = 0.75f;  ///< Seconds after the reward popup has closed.

    /// One of the wins that the next chest needs.
    struct ChestLvlItem {
        Ref<Panel> imgCard;
        Ref<Node> imgDone;
        Ref<Label> textLvl;
    };

    /// Cuts an opening short, where its reward is already granted, and hands back to the hub.
    void SelectBack() { SelectClose(); }
    void Build() override;
    void Redraw() override;
    void OnHidden() override;
    void OnFrame() override;
    void PrepareChestItems();
    void RefreshWins();
    /// The lit line runs from `place` on the track, counted in chests, to its end.
    void SetLine(float place);
    ChestStage& activeChest() const { return *chestItems[chestActiveID]; }

    void SelectOpen();
    void SelectChest(int place);
    void ShowRewards();
    void OnOpenSuccess(const RewardBundle& shown);
    void StepMove();

    std::array<Ref<ChestStage>, chests_count> chestItems;
    std::array<ChestLvlItem, 7> chestLvlItems;
    Ref<Button> butOpen;
    Ref<Label> text_open;
    Ref<RectTransform> rectProgressLine;
    Ref<UiParticles> burst;
    Ref<ScrollSnap> snap;
    Ref<ViewportOptimizer> viewportOptimizer;

    int chestActiveID = 0;
    bool isOpening = false;  ///< From the tap until the track has moved on.
    bool moveNext = false;
    float timer = 0, moveLerp = 0, lineCur = 0;
};
