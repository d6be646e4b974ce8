#pragma once

#include "engine/scene/Node.h"
#include "ui/frame/ICard.h"

/// Grows reward cards from nothing, one after another.
class CardReveal {
public:
    /// Makes `card` too small to see until its turn.
    void Add(ICard& card);
    void Clear() { *this = {}; }
    const std::vector<Ref<Node>>& cards() const { return dealt; }

    /// The one whose turn it is; null once all are grown.
    Node* growing() const { return curRewardID < dealt.size() ? dealt[curRewardID].get() : nullptr; }
    /// True when a card has reached its size, and the turn has passed on.
    bool Advance(float seconds);
    /// Each is a step higher than the last.
    void Chime();

private:
    static constexpr float showItemDelay = 0.15f;  ///< Seconds for each card.
    static constexpr float pitchChange = 0.1f;

    std::vector<Ref<Node>> dealt;
    size_t curRewardID = 0;
    float timer = 0, pitch = 1;
};
