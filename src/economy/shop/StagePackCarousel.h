#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Widget.h"

class CardOffer;

/// The stage packs, one in sight at a time. Those beyond the player's stage cannot be turned to.
class StagePackCarousel : public Component {
public:
    static StagePackCarousel& Build(Widget parent);

    /// Chooses the furthest pack within reach that is still on sale.
    void Rewind();
    void RefreshStagePacks();
    /// Brings the active pack into sight, at once or sliding.
    void RefreshStagePacksOffset(bool withLerp);
    void RefreshStagePacksButtons();
    void SelectNextStagePack();
    void SelectPrevStagePack();

private:
    static constexpr float cardPitch = 936;  ///< Units from one card's middle to the next.

    void OnFrame() override;
    void Turn(int step);
    void MoveTo(float x);

    std::vector<Ref<CardOffer>> cardOffers;
    Ref<RectTransform> strip;
    Ref<Node> objButStagePackPrev, objButStagePackNext;
    int activeStagePack = 0;
    float stagePackLerp = 1, stagePackLerpTar = 0;  ///< It rests once the first has reached 1.
};
