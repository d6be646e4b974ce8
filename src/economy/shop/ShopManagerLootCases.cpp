/*
 * Opens the shop's three kinds of loot case: takes the payment, draws the artifacts, shows them in
 * a popup and saves once it closes. Simple and epic cases hold their loot in `artifactItem` from
 * the draw until that closing, when it is granted and counted. Super cases are granted and counted
 * one by one as they are drawn, so closing only saves. Countdowns in `DataShop::data` decide when
 * an epic or legendary stack is due, and `lootCaseOpened` both counts cases and seeds the simple
 * and epic picks.
 */
#include "economy/ads/AdsSystem.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/shop/ShopManager.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataShop.h"
#include "framework/random/RandomManager.h"
#include "ui/frame/MenuScreen.h"

namespace {

constexpr int lootCaseEpicEquipChance = 10;  ///< Cases from one sure epic stack to the next.
constexpr int lootCaseEpicSuperChance = 50;  ///< Super cases from one sure legendary stack to the next.
constexpr int legendaryStack = 7;
// After 12 cases the simple pick uses seed 12 and the epic one 268, a seed the simple case reaches
// only 256 cases later.
constexpr int epicSeedOffset = 256;  ///< Keeps the epic case's picks apart from the simple one's.
constexpr std::array SprLootCaseOpened{"case_open", "case2_open", "case3_open"};  ///< By `KeyType`.

struct Stack {
    ArtifactState rarity;
    int size;

    RewardBundle Pick(int seed) const { return RewardBundle().RandomArtifact(rarity, size, seed).Drawn(); }
};

int StackSize(int least, int most) {
    return RandomManager::GetRandom(RandomType::rewards_random, least, most + 1);
}

ArtifactState RareOrCommon(ChanceType bag) {
    return RandomManager::GetChance(bag) ? ArtifactState::rare : ArtifactState::common;
}

// From 10, nine calls bring the counter down to 1 and give rare or common stacks; the tenth brings
// it to 0, gives the epic stack and starts again at 10. The chance bag is drawn from only on the
// ordinary calls.
Stack NextEpicStack() {
    int& untilEpic = DataShop::data->lootCaseEpicEquip;
    if (--untilEpic > 0) return {RareOrCommon(ChanceType::shopLootCaseEpic), StackSize(2, 3)};
    untilEpic = lootCaseEpicEquipChance;
    return {ArtifactState::epic, StackSize(3, 7)};
}

// Both countdowns drop by one per case, and legendary wins when both run out. From 10 and 50, the
// tenth case leaves 0 and 40 and is epic; the fiftieth leaves 0 and 0 and is legendary in place of
// that epic.
Stack NextSuperStack() {
    int& untilEpic = DataShop::data->lootCaseSuperEquip;
    int& untilLegendary = DataShop::data->lootCaseSuperSEquip;
    --untilEpic;
    --untilLegendary;
    // Writes to the field that `untilLegendary` refers to, so it must run before the tests below.
    // It keeps the legendary countdown from running out ahead of the epic one.
    ShopManager::RefreshSuperSEquipCount();
    if (untilLegendary > 0 && untilEpic > 0) return {RareOrCommon(ChanceType::shopLootCaseSuper), StackSize(2, 3)};
    untilEpic = lootCaseEpicEquipChance;
    if (untilLegendary > 0) return {ArtifactState::epic, StackSize(5, 10)};
    untilLegendary = lootCaseEpicSuperChance;
    return {ArtifactState::legendary, legendaryStack};
}

/// False when the player holds none.
bool SpendKey(int& keys, EconomyItemName item) {
    if (keys <= 0) return false;
    AnalyticManager::Instance->AddEconomySpends(item, 1);
    --keys;
    return true;
}

void CountCase() {
    ++DataShop::data->lootCaseOpened;
    TaskCenterManager::CountOnce(TasksWeeklies::open_shop_lootcases, TasksAchievements::open_shop_lootcases);
}

void ShowOpened(KeyType kind, const RewardBundle& loot, std::function<void()> onClose) {
    for (SndInterface sound : {SndInterface::click_select, SndInterface::keys, SndInterface::loot_case_open}) {
        MenuScreen::Sound(sound);
    }
    loot.Show(RewardInfo::reward, std::move(onClose), Sprite::Named(SprLootCaseOpened.at(size_t(kind))));
}

/// A simple or epic case's loot is added when its popup closes.
void ApplySingle(const RewardBundle& loot, TasksDailies task) {
    loot.Grant();
    CountCase();
    TaskCenterManager::CountOnce(task);
    ShopManager::SaveChanges();
}

}  // namespace

void ShopManager::TryOpenLootCaseSimple() {
    MenuScreen::PauseInput();
    if (SpendKey(DataShop::data->keys_simple_case, EconomyItemName::keys_simple)) return OpenLootCaseSimpleAction();
    ChargeGems(lootCaseSimpleOpenPrice, [this] { OpenLootCaseSimpleAction(); });
}

void ShopManager::TryOpenLootCaseSimpleAds() {
    if (DataShop::data->ads_simple_case_count <= 0) return;
    MenuScreen::PauseInput();
    AdsSystem::Instance->ShowRewardAd(Guard([this](bool watched) { TryOpenLootCaseSimpleAdsResult(watched); }),
                                      AdsRvTypes::simple_lootcase);
}

void ShopManager::TryOpenLootCaseSimpleAdsResult(bool result) {
    if (!result) return;
    --DataShop::data->ads_simple_case_count;
    OpenLootCaseSimpleAction();
}

void ShopManager::OpenLootCaseSimpleAction() {
    const Stack stack{RareOrCommon(ChanceType::shopLootCaseSimple), 1};
    // Held in a member because the callback for the popup's closing reads it again; it must not
    // change while the popup is open.
    artifactItem = stack.Pick(DataShop::data->lootCaseOpened);
    ShowOpened(KeyType::simple, artifactItem, Guard([this] { ApplyLootCaseSimpleSuccess(); }));
}

void ShopManager::ApplyLootCaseSimpleSuccess() {
    ApplySingle(artifactItem, TasksDailies::open_simple_shop_lootcase);
}

void ShopManager::TryOpenLootCaseEpic() {
    MenuScreen::PauseInput();
    if (SpendKey(DataShop::data->keys_epic_case, EconomyItemName::keys_epic)) return OpenLootCaseEpicAction();
    MenuScreen::Sound(SndInterface::click_locked);
}

void ShopManager::TryOpenLootCaseEpicAds() {
    if (DataShop::data->ads_epic_case_count <= 0) return;
    MenuScreen::PauseInput();
    AdsSystem::Instance->ShowRewardAd(Guard([this](bool watched) { TryOpenLootCaseEpicAdsResult(watched); }),
                                      AdsRvTypes::epic_lootcase);
}

void ShopManager::TryOpenLootCaseEpicAdsResult(bool result) {
    if (!result) return;
    --DataShop::data->ads_epic_case_count;
    OpenLootCaseEpicAction();
}

void ShopManager::OpenLootCaseEpicAction() {
    artifactItem = NextEpicStack().Pick(DataShop::data->lootCaseOpened + epicSeedOffset);
    ShowOpened(KeyType::epic, artifactItem, Guard([this] { ApplyLootCaseEpicSuccess(); }));
}

void ShopManager::ApplyLootCaseEpicSuccess() {
    ApplySingle(artifactItem, TasksDailies::open_epic_shop_lootcase);
}

void ShopManager::TryOpenLootCaseSuper(int case_id) {
    MenuScreen::PauseInput();
    // The id is tested first because `SpendKey` takes a key as it answers, and only offer 0
    // accepts keys.
    if (case_id == 0 && SpendKey(DataShop::data->keys_super_case, EconomyItemName::keys_super)) {
        return OpenLootCaseSuperAction(case_id);
    }
    ChargeGems(lootCaseSuperPrice.at(case_id), [this, case_id] { OpenLootCaseSuperAction(case_id); });
}

void ShopManager::OpenLootCaseSuperAction(int case_id) {
    RewardBundle loot;
    for (int i = 0; i < lootCaseSuperCount.at(case_id); ++i) {
        const RewardBundle stack = NextSuperStack().Pick(-1);
        // At once, because the next pick looks at what is owned; unsaved, like the gems that paid for it.
        ArtifactsManager::AddArtifact(stack.lines.front().artifact());
        CountCase();
        loot.Add(stack);
    }
    ShowOpened(KeyType::super, loot, Guard([this] { ApplyLootCaseSuperSuccess(); }));
}

void ShopManager::ApplyLootCaseSuperSuccess() {
    SaveChanges();
}

// Puts the legendary countdown in step with the epic one: same remainder by 10, and not below it.
// With epic 4 and legendary 27, 27 rounds up to 30 and becomes 30 + 4 - 10 = 24. With epic 10 and
// legendary 5 the sum gives 0, so 10 is used.
void ShopManager::RefreshSuperSEquipCount() {
    constexpr int step = lootCaseEpicEquipChance;
    const int untilEpic = DataShop::data->lootCaseSuperEquip;
    int& untilLegendary = DataShop::data->lootCaseSuperSEquip;
    if (untilLegendary % step == untilEpic % step && untilLegendary >= untilEpic) return;
    // The cap matters at a full 50: without it, epic 3 would give 60 + 3 - 10 = 53 instead of 43.
    const int roundedUp = std::min(untilLegendary - untilLegendary % step + step, lootCaseEpicSuperChance);
    untilLegendary = std::max(roundedUp + untilEpic % step - step, untilEpic);
}
