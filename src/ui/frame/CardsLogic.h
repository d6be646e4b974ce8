#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SingleInstance.h"
#include "ui/frame/CardItem.h"

class ArtifactsItem;

/// Lends reward cards out of fixed pools. A screen returns its cards before it lays out new ones, and when it closes.
class CardsLogic : public Component, public SingleInstance<CardsLogic> {
public:
    enum class SimpleCardTypes {
        currency,
        design,
        keys,
        task_dailies_coins,
        task_weeklies_coins,
        no_ads,
        skipits,
        barrel,
        reward_double,
    };

    /// With every card of its pool lent out, the one taken last is taken again. An artifact takes the next of the
    /// artifact cards, which ignores taps.
    ICard& ShowCard(Node& parent, const Reward& reward);
    /// The next of the artifact cards, in turn whether or not it is still on show elsewhere. `viewMode` lets a tap
    /// show what the artifact does; otherwise the card ignores taps.
    ArtifactsItem& ShowCard(Node& parent, ArtifactItem artifact, bool viewMode);
    /// Those below `parent`, inactive ones too.
    static void RevertAllCards(Node& parent);
    int LentCount() const;

private:
    static constexpr int maxArtifactsItemCards = 150;

    struct Pool {
        std::vector<Ref<CardItem>> cards;
        size_t cursor = 0;
    };

    void OnCreated() override;
    ArtifactsItem& NewArtifactsItem();

    std::array<Pool, enumCount<SimpleCardTypes>> pools;
    std::vector<Ref<ArtifactsItem>> artifactsItemCards;
    size_t artifactsItemCardID = 0;
};
