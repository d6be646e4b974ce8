#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SingleInstance.h"
#include "ui/frame/CardItem.h"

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
        equipment,
    };

    /// With every card of its pool lent out, the one taken last is taken again.
    CardItem& ShowCard(Node& parent, const Reward& reward);
    /// Those below `parent`, inactive ones too.
    static void RevertAllCards(Node& parent);
    int LentCount() const;

private:
    struct Pool {
        std::vector<Ref<CardItem>> cards;
        size_t cursor = 0;
    };

    void OnCreated() override;

    std::array<Pool, enumCount<SimpleCardTypes>> pools;
};
