#pragma once

#include "features/FeatureScreen.h"
#include "features/chain_offers/ChainOfferType.h"

class ChainOffer;
class CountdownLabel;
class ScrollSnap;
class UiParticles;

/// Both chains side by side, each as a window of tiles around its current offer.
class MenuChainOffers : public FeatureScreen, public SingleInstance<MenuChainOffers> {
public:
    MenuChainOffers()
        : FeatureScreen({.feature = UnlockType::chain_offers,
                         .placement = PlacementType::ChainOffers,
                         .side = NavAnimType::right,
                         .bars = Bars::hidden,
                         .followsDate = false,
                         .handback = Handback::resumeAll,
                         .closing = Closing::back}) {}

    void ShowMenu();
    /// The chain's current offer is paid for: it wobbles, pays, and the row moves on.
    void SelectOpen(ChainOfferType type);

private:
    static constexpr int chainOffersOffset = 5;  ///< The current offer's place in the window.
    static constexpr float focusOffset = 560;    ///< From the top of a row to the middle of its current tile.

    enum class Opening { none, wobble, popup, moveNext };

    struct Chain {
        std::array<Ref<ChainOffer>, 3 * chainOffersOffset> items;
        Ref<ScrollSnap> snap;

        ChainOffer& current() const { return *items[chainOffersOffset]; }
    };

    /// Cuts an opening short, where its reward is already granted, and hands back to the hub.
    void SelectBack() { SelectClose(); }
    void Build() override;
    void Redraw() override;
    void OnHidden() override;
    void OnFrame() override;
    /// Centres the window on the chain's counter.
    void PrepareChainItems(ChainOfferType type);
    /// Moves the window on after an opening.
    void UpdateChainOffers(ChainOfferType type) { PrepareChainItems(type); }
    void ShowRewards();
    void OnOpenSuccess();
    Chain& ChainOf(ChainOfferType type) { return chains[size_t(type)]; }

    std::array<Chain, 2> chains;
    Ref<UiParticles> prtImage;
    Ref<Node> objMaxCap;
    static constexpr float listBottom = 8, noticeBottom = 16;  ///< Above the lane's lower edge.

    Ref<RectTransform> adList;  ///< Gives room to the notice of the daily cap beneath it.
    Ref<CountdownLabel> textNextDay;
    Opening opening = Opening::none;
    ChainOfferType activeType = ChainOfferType::ad;
    float timer = 0;
};
