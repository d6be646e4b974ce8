#include "ui/frame/CardReveal.h"

#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

void CardReveal::Add(CardItem& card) {
    constexpr float unseen = 0.001f;
    card.node().SetLocalScale(unseen);
    dealt.emplace_back(card);
}

bool CardReveal::Advance(float seconds) {
    if (!growing()) return false;
    timer += seconds;
    Node& card = growing()->node();
    card.SetLocalScale(Lerp(card.localScale().x, 1.0f, timer / showItemDelay));
    if (timer <= showItemDelay) return false;
    timer = 0;
    ++curRewardID;
    return true;
}

void CardReveal::Chime() {
    AudioManager::Instance->Play(SndInterface::reward_show, pitch);
    pitch += pitchChange;
}
