/*
 * Grows the added cards in turn; the caller feeds Advance with the time passed until `growing` is
 * null.
 */
#include "ui/frame/CardReveal.h"

#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"

void CardReveal::Add(ICard& card) {
    constexpr float unseen = 0.001f;
    Node& node = card.GetTransform().node();
    node.SetLocalScale(unseen);
    dealt.emplace_back(node);
}

bool CardReveal::Advance(float seconds) {
    if (!growing()) return false;
    timer += seconds;
    Node& card = *growing();
    // It starts from the present scale, so steps of 0.05 seconds lead from 0.001 to about 0.33 and
    // then 0.78.
    card.SetLocalScale(Lerp(card.localScale().x, 1.0f, timer / showItemDelay));
    if (timer <= showItemDelay) return false;
    card.SetLocalScale(1);
    if (ICard* grown = card.Get<ICard>()) grown->RefreshText();  // At the size it keeps.
    timer = 0;
    ++curRewardID;
    return true;
}

void CardReveal::Chime() {
    AudioManager::Instance->Play(SndInterface::reward_show, pitch);
    pitch += pitchChange;
}
