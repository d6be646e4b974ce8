/*
 * Lends reward cards out of pools filled once at creation. PoolOf maps an ordinary reward to its
 * pool, where a cursor looks for a card that is not in use; artifact cards are handed out in a
 * ring without such a search. A lent card hangs below its borrower and can be destroyed with it,
 * so both ways refill an empty slot.
 */
#include "ui/frame/CardsLogic.h"

#include "economy/artifacts/ArtifactsItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "features/tasks/TaskCoinType.h"
#include "framework/data/GameCurrencyType.h"
#include "ui/kit/Kit.h"

namespace {

using PoolType = CardsLogic::SimpleCardTypes;

// In the order of `SimpleCardTypes`: `keys`, the third, gets 64. A new type needs its size at the
// same place, since a missing one would be 0 and ShowCard needs at least one card.
constexpr int poolSizes[enumCount<PoolType>] = {200, 80, 64, 32, 32, 6, 32, 32, 6};

PoolType PoolOf(const Reward& reward) {
    using Kind = Reward::Kind;
    switch (reward.kind) {
    case Kind::currency: return reward.id == int(GameCurrencyType::skipits) ? PoolType::skipits : PoolType::currency;
    case Kind::design:
    case Kind::random_design: return PoolType::design;
    case Kind::barrel: return PoolType::barrel;
    case Kind::key: return PoolType::keys;
    case Kind::task_coins:
        return reward.id == int(TaskCoinType::daily) ? PoolType::task_dailies_coins : PoolType::task_weeklies_coins;
    case Kind::no_ads: return PoolType::no_ads;
    case Kind::reward_double: return PoolType::reward_double;
    // Other kinds can share this pool, because the cards of every pool are built alike and take
    // their look from the reward.
    default: return PoolType::currency;
    }
}

}  // namespace

void CardsLogic::OnCreated() {
    for (size_t type = 0; type < pools.size(); ++type) {
        for (int i = 0; i < poolSizes[type]; ++i) pools[type].cards.push_back(CardItem::Build(node()));
    }
    for (int i = 0; i < maxArtifactsItemCards; ++i) artifactsItemCards.emplace_back(NewArtifactsItem());
}

ArtifactsItem& CardsLogic::NewArtifactsItem() {
    ArtifactsItem& card = ArtifactsItem::Add(Widget(node()), "Card", Theme::card);
    card.node().SetActive(false);
    return card;
}

ArtifactsItem& CardsLogic::ShowCard(Node& parent, ArtifactItem artifact, bool viewMode) {
    Ref<ArtifactsItem>& slot = artifactsItemCards[artifactsItemCardID];
    // Wraps around: with 150 cards, 149 is followed by 0, so the 151st loan takes the first card
    // again.
    artifactsItemCardID = (artifactsItemCardID + 1) % artifactsItemCards.size();
    // One that was destroyed along with its borrower is made again.
    if (!slot) slot = NewArtifactsItem();
    ArtifactsItem& card = *slot;
    CardItem::Place(card.node(), parent);
    card.PrepareItem(artifact);
    viewMode ? card.MarkJustView(true) : card.ForceNonSelectable();
    card.node().SetActive(true);
    return card;
}

ICard& CardsLogic::ShowCard(Node& parent, const Reward& reward) {
    if (reward.kind == Reward::Kind::artifact) return ShowCard(parent, reward.artifact(), false);
    auto& pool = pools[int(PoolOf(reward))];
    auto& [cards, cursor] = pool;
    // A destroyed card counts as free, so the search stops at its slot.
    auto lent = [&pool] { return pool.cards[pool.cursor] && pool.cards[pool.cursor]->CardUsed(); };
    // Goes round once at most. If all six cards of a pool are lent, six steps bring the cursor
    // from 2 back to 2, the card taken last.
    for (size_t tries = 0; tries < cards.size() && lent(); ++tries) cursor = (cursor + 1) % cards.size();
    if (lent()) Log::Error("The pool of {} cards has run dry", EnumName(PoolOf(reward)));
    // One that was destroyed along with its borrower is made again.
    if (!cards[cursor]) cards[cursor] = CardItem::Build(node());
    cards[cursor]->PrepareCard(parent, reward);
    return *cards[cursor];
}

void CardsLogic::RevertAllCards(Node& parent) {
    for (ICard* card : parent.GetAllInChildren<ICard>(Inactive::include)) card->RevertParent();
}

int CardsLogic::LentCount() const {
    int count = 0;
    for (const Pool& pool : pools) {
        // Destroyed cards are skipped, and artifact cards are not part of this count.
        count += int(std::ranges::count_if(pool.cards, [](CardItem* card) { return card && card->CardUsed(); }));
    }
    return count;
}
