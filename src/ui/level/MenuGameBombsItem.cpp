/*
 * Keeps one bomb slot in step with the stack that has its index in `BombManager`. `SyncBomb` looks
 * the stack up, picks icon, card and state, and ends in `RefreshBomb`, which rewrites only the
 * texts. The stack is looked up anew on each call instead of being stored. A HUD slot and a home
 * icon share this code, and `typeID` decides which taps count and whether a selection shows.
 */
#include "ui/level/MenuGameBombsItem.h"

#include "economy/ads/AdsSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/data/DataBombs.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/level/GameData.h"
#include "ui/creative/CreativeTopMenu.h"

#include <fmt/format.h>

namespace {

// The daily limit is exclusive: with a maximum of 3 the offer stands at 0, 1 and 2 used, and is
// gone at 3.
bool OffersAdBarrel(const BombInfo& stack) {
    return stack.bombType == BombType::barrel && stack.bombCount <= 0 &&
           DataBombs::data->barrel_rv_used < BombManager::RvBarrelMaxPerDay();
}

/// Sticky bombs count until the detonator is pressed.
bool IsLive(const BombInfo& stack) {
    // With 0 bombs left and 2 placed, a `gen` stack stays live until `IsExplosion` turns true, so
    // its slot does not grey out too early.
    const BombManager& bombs = *BombManager::Instance;
    return stack.bombCount > 0 ||
           (stack.bombType == BombType::gen && bombs.BombPlacedCount() > 0 && !bombs.IsExplosion());
}

std::string CountText(const BombInfo& stack) {
    const bool creative = CreativeTopMenu::IsCreativeActive;
    // Comes before the ad offer, so an empty barrel stack in a bonus level still reads as endless.
    // Creative mode never shows the offer's text and falls through to the plain count.
    if (GameData::data->LevelType == GameData::LvlType::type_bonus || (creative && CreativeTopMenu::UnlimBombs))
        return "∞";
    if (!creative && OffersAdBarrel(stack)) return fmt::format("<sprite=0>+{}", BombManager::RvBarrelAdd());
    return std::to_string(stack.bombCount);
}

}  // namespace

const BombInfo* MenuGameBombsItem::Stack() const {
    const auto stacks = BombManager::Instance->GameBombs();
    // Indices start at 0: with 3 stacks, slots 0 to 2 find theirs and slot 3 gets null.
    return bombID < std::ssize(stacks) ? &stacks[bombID] : nullptr;
}

bool MenuGameBombsItem::IsLastStack() const {
    return bombID == std::ssize(BombManager::Instance->GameBombs()) - 1;
}

std::string_view MenuGameBombsItem::state() const {
    return anim->state();
}

void MenuGameBombsItem::SyncBomb() {
    const BombInfo* stack = Stack();
    node().SetActive(stack);
    if (!stack) return;

    imgIcon->sprite = BombManager::SprBombIcons(stack->bombType);
    const Card card = stack->bombType == BombType::barrel ? Card::barrel : Card::plain;
    if (IsLive(*stack)) {
        // A home icon never looks selected, even when its index is the current stack.
        const bool selected = typeID == Type::hudSlot && bombID == BombManager::Instance->CurrentBombStack();
        ShowCard(card, selected ? "selected" : "on");
    } else if (OffersAdBarrel(*stack)) {
        OstrelGlimt::OnRewardedVideoButtonShown(EnumName(AdsRvTypes::add_barrel));
        ShowCard(Card::adBarrel, "on");
    } else {
        ShowCard(card, "off");
    }
    // A home icon lies on the Begin button, and must not swallow a tap that it has no use for.
    button->SetEnabled(typeID == Type::hudSlot || OffersAdBarrel(*stack));
    RefreshBomb();
}

bool MenuGameBombsItem::ShowsMore() const {
    // The last stack never carries the tag, whatever the share.
    return BombManager::Instance->IncreasePercent() > 0 && !IsLastStack();
}

void MenuGameBombsItem::RefreshBomb() {
    const BombInfo* stack = Stack();
    if (!stack) return;
    const float share = BombManager::Instance->IncreasePercent();
    // The `g` format drops trailing zeros: a share of 0.25 reads "+25%", and 0.125 reads "+12.5%".
    textMorePercent->SetText(ShowsMore() ? fmt::format("+{:g}%", share * 100) : "");
    textCount->SetSprite(AdsSystem::SprAdsRV());
    textCount->SetText(CountText(*stack));
}

void MenuGameBombsItem::SelectBomb() {
    const BombInfo* stack = Stack();
    // A HUD slot passes on each tap. A home icon does so only for the last stack, and only when
    // that is empty.
    if (typeID == Type::hudSlot || (stack && stack->bombCount <= 0 && IsLastStack())) {
        BombManager::Instance->SelectBombID(bombID);
    }
}
