/*
 * Fills the loot case shelf with its texts and button states. The helpers build rich text by
 * swapping one-character markers in translated sentences for coloured, larger words. Refresh reads
 * the shop save and decides for each case whether its button asks for a key or for gems. It must
 * run again after keys, free openings or guarantee counters change.
 */
#include "economy/shop/LootCaseShelf.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/data/DataShop.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/PushButton.h"

#include <fmt/format.h>

namespace {

constexpr int lootcaseMinSize = 25, lootcaseMaxSize = 40;  ///< Of the sentence, and of its stressed words.

std::string Sentence(std::string_view term) {
    // The size tag is left open, so it holds for all that follows until another size is set.
    return fmt::format("<size={}>{}", lootcaseMinSize, Tr(term));
}

std::string Stressed(std::string_view colorTag, std::string_view word) {
    // After the word, colour and size go back to white and 25 by new tags, so the sentence carries
    // on as before. Spaces on both sides set the word apart.
    return fmt::format(" <{}><size={}>{}<color=white><size={}> ", colorTag, lootcaseMaxSize, word, lootcaseMinSize);
}

std::string RarityWord(int rank) {
    // Rank 0 is the lowest rarity; a rank without a colour throws.
    return Stressed(ArtifactsManager::ArtifactClassColors.at(rank), Tr(fmt::format("artifacts_state{}", rank)));
}

/// Its markers, in order, name the rarities from common up.
std::string Contains(std::string_view term, int rarities) {
    std::string text = Sentence(term);
    const std::array markers{"%", "@", "$", "*"};
    // With 2 rarities just the first two markers are replaced. There are four markers, so a count
    // of 5 would throw.
    for (int rank = 0; rank < rarities; ++rank) text = Replaced(text, markers.at(rank), RarityWord(rank));
    return text;
}

std::string Guarantee(const std::string& text, ArtifactState rarity, int casesLeft) {
    // The first marker takes the rarity and the second the number of cases left, in yellow,
    // whatever their order in the translation.
    return Replaced(Replaced(text, "%", RarityWord(int(rarity))), "@",
                    Stressed("color=yellow", std::to_string(casesLeft)));
}

constexpr std::string_view guaranteeTerm = "shop_lootcase_epic_special";

}  // namespace

void LootCaseShelf::OpenButton::ShowKeys(int keys, std::string_view icon) const {
    // Three keys read 3/1 on an enabled button with a badge; none reads 0/1 on a disabled one.
    button->role = keys > 0 ? Role::confirm : Role::disabled;
    text->SetSprite(Sprite::Named(icon));
    text->SetText(fmt::format("<sprite=0>{}/1", keys));
    badge->SetActive(keys > 0);
}

void LootCaseShelf::OpenButton::ShowPrice(int cases, double gems) const {
    button->role = Role::primary;
    text->SetSprite(Sprite::Named("gem"));
    text->SetText(fmt::format("{} x{}\n<sprite=0>{}", Tr("shop_open"), cases, gems));
    badge->SetActive(false);
}

void LootCaseShelf::Refresh() {
    const DataShop& shop = *DataShop::data;
    textLootCaseSimpleContains->SetText(Contains("shop_lootcase_simple_contains", 2));
    textLootCaseEpicContains->SetText(Contains("shop_lootcase_epic_contains", 3));
    textLootCaseSuperContains->SetText(Contains("shop_lootcase_super_contains", 4));
    textLootCaseEpicSpecial->SetText(Guarantee(Sentence(guaranteeTerm), ArtifactState::epic, shop.lootCaseEpicEquip));
    // The second line goes on in the sentence's size: it has no size of its own.
    textLootCaseSuperSpecial->SetText(Guarantee(Sentence(guaranteeTerm), ArtifactState::epic, shop.lootCaseSuperEquip) +
                                      '\n' +
                                      Guarantee(Tr(guaranteeTerm), ArtifactState::legendary, shop.lootCaseSuperSEquip));

    // Gem prices go in first, and the key lines below then replace them where a key is held. In
    // the other order the price would hide the key.
    openSimple.ShowPrice(1, ShopManager::lootCaseSimpleOpenPrice);
    openSuper.ShowPrice(ShopManager::lootCaseSuperCount[0], ShopManager::lootCaseSuperPrice[0]);
    // The larger super pack is not offered for keys, so its price stays even when keys are held.
    openSuperTen.ShowPrice(ShopManager::lootCaseSuperCount[1], ShopManager::lootCaseSuperPrice[1]);
    if (shop.keys_simple_case > 0) openSimple.ShowKeys(shop.keys_simple_case, "key_simple");
    if (shop.keys_super_case > 0) openSuper.ShowKeys(shop.keys_super_case, "key_super");
    // The epic case gets no gem price, so its button shows the key count even at zero.
    openEpic.ShowKeys(shop.keys_epic_case, "key_epic");
    // The free buttons appear only while the save still counts openings for them.
    objButLootCaseSimpleFree->SetActive(shop.ads_simple_case_count > 0);
    objButLootCaseEpicFree->SetActive(shop.ads_epic_case_count > 0);
}
