#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "features/Rattle.h"
#include "features/chain_offers/ChainOfferType.h"

class CanvasGroup;
class Image;
class Label;
class Panel;
class RectTransform;
class Widget;

enum class ChainOfferState { opened, closed, ready };

/// One tile of a chain. Its screen moves it, so that a hidden one costs nothing.
class ChainOffer : public Component {
public:
    static constexpr float width = 440, height = 320, spacing = 64;

    explicit ChainOffer(ChainOfferType type) : myType(type) {}
    static ChainOffer& Add(Widget list, ChainOfferType type);

    /// A negative id hides the tile.
    void PrepareOffer(int offer_id);
    /// By the chain's counter, unless a state is given.
    void RefreshChainState(std::optional<ChainOfferState> forceState = {});
    void ForceLocked(std::string_view info);

    /// One frame of the ready tile's bobbing.
    void Bob() const;
    /// Its button. A tile that is opening or opened takes no taps; any other asks for its offer, which opens only
    /// when it is the chain's current one and no other opening is under way.
    void SelectOffer() const;
    void OpenOffer();
    /// One frame of the opening. True when it is over.
    bool Wobble();

    RectTransform& MyRect() const;

private:
    std::string PriceValue() const;
    /// A closed tile shows what it will cost in colour, unless `barred`.
    void Dress(bool barred = false) const;

    ChainOfferType myType;
    ChainOfferState myState = ChainOfferState::closed;
    int offerID = -1;
    Ref<Node> body, rewardTransform, objLink, objReady;
    Ref<CanvasGroup> cards;
    Ref<Panel> imgBack, imgPrice;
    Ref<Image> imgIcon;
    Ref<Label> textPrice;
    Rattle rattle;
};
