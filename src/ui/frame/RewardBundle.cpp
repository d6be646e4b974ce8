/*
 * Builds a list of reward lines through chained calls, then turns that one list into cards, a
 * popup or changes to the player's data. Random lines stay undecided until `Drawn` returns a new
 * bundle with them resolved; the bundle it is called on does not change. `Claim` draws before it
 * shows and hands the same drawn copy to its callback, so a later `Grant` of that copy finds
 * nothing left to draw. `Grant` applies the lines one at a time and saves the touched files at the
 * end.
 */
#include "ui/frame/RewardBundle.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "framework/data/SaveComponents.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/MenuRewards.h"

using Kind = Reward::Kind;

namespace {

void FillPopup(const RewardBundle& bundle, RewardStyle style) {
    MenuRewards::Instance->ResetRewards(style);
    for (const Reward& line : bundle.lines) MenuRewards::Instance->PrepareReward(line);
}

IData* AddKeys(KeyType type, int count) {
    DataShop& shop = *DataShop::data;
    switch (type) {
    case KeyType::simple: shop.keys_simple_case += count; break;
    case KeyType::epic: shop.keys_epic_case += count; break;
    case KeyType::super: shop.keys_super_case += count; break;
    // Spin keys live in the fortune file, so this case returns at once; the other three share the
    // shop file returned below.
    case KeyType::fortune: DataFortune::data->spin_keys += count; return DataFortune::data.get();
    }
    return &shop;
}

/// Returns the file that the line went into, or null.
IData* GrantLine(const Reward& line, RewardBundle::Fanfare fanfare) {
    const bool sound = fanfare != RewardBundle::Fanfare::none;
    CurrencyManager& wallet = *CurrencyManager::Instance;
    switch (line.kind) {
    case Kind::currency:
        wallet.AddCurrency(GameCurrencyType(line.id), line.amount, sound,
                           fanfare == RewardBundle::Fanfare::soundAndCounter);
        return DataCurrency::data.get();
    case Kind::design: wallet.AddDesign(BombType(line.id), line.amount, sound); return DataArmory::data.get();
    case Kind::barrel:
        DataBombs::data->bomb_type_count[BombType::barrel] += int(line.amount);
        return DataBombs::data.get();
    case Kind::key: return AddKeys(KeyType(line.id), int(line.amount));
    case Kind::task_coins:
        DataTasks::data->tasks_total_coins[line.id] += int(line.amount);
        return DataTasks::data.get();
    case Kind::artifact: ArtifactsManager::AddArtifact(line.artifact()); return DataArtifacts::data.get();
    // The no-ads and doubling lines end here and change nothing. Random kinds do not arrive,
    // because `Grant` passes only lines from `Drawn`.
    default: return nullptr;
    }
}

}  // namespace

RewardBundle& RewardBundle::Line(Reward line) {
    // Zero and negative amounts are dropped silently, so callers can chain computed amounts
    // without checking them first.
    if (line.amount > 0) lines.push_back(line);
    return *this;
}

RewardBundle& RewardBundle::Currency(GameCurrencyType type, double amount) {
    return Line({Kind::currency, int(type), amount});
}

RewardBundle& RewardBundle::Barrels(double amount) {
    return Line({.kind = Kind::barrel, .amount = amount});
}

RewardBundle& RewardBundle::Keys(KeyType type, double amount) {
    return Line({Kind::key, int(type), amount});
}

RewardBundle& RewardBundle::TaskCoins(TaskCoinType type, double amount) {
    return Line({Kind::task_coins, int(type), amount});
}

RewardBundle& RewardBundle::Design(BombType type, double amount) {
    return Line({Kind::design, int(type), amount});
}

RewardBundle& RewardBundle::RandomDesigns(double amount, int seed) {
    return Line({.kind = Kind::random_design, .amount = amount, .seed = seed});
}

RewardBundle& RewardBundle::Artifact(const ArtifactItem& item) {
    return Line({Kind::artifact, item.id, double(item.count), ArtifactState(item.state)});
}

RewardBundle& RewardBundle::RandomArtifact(ArtifactState state, int count, int seed) {
    return Line({Kind::random_artifact, 0, double(count), state, seed});
}

RewardBundle& RewardBundle::NoAds() {
    // Pushed directly, because this line's amount stays 0 and `Line` would drop it.
    lines.push_back({Kind::no_ads});
    return *this;
}

RewardBundle& RewardBundle::DoubleReward() {
    lines.push_back({Kind::reward_double});
    return *this;
}

RewardBundle& RewardBundle::Add(const RewardBundle& other) {
    // Copies the lines as they are, so no-ads and doubling lines of amount 0 survive and random
    // ones stay undecided.
    lines.insert(lines.end(), other.lines.begin(), other.lines.end());
    return *this;
}

double RewardBundle::AmountOf(GameCurrencyType type) const {
    double sum = 0;
    // The kind is tested as well as the id, since a line of another kind may hold the same number
    // as its id. Lines of 100 and 50 coins beside 5 gems give 150 for coins.
    for (const Reward& line : lines) sum += line.kind == Kind::currency && line.id == int(type) ? line.amount : 0;
    return sum;
}

RewardBundle RewardBundle::Drawn() const {
    RewardBundle drawn;
    for (const Reward& line : lines) {
        if (line.kind == Kind::random_design) {
            // One random line may become several design lines, one for each share with a positive
            // count, at the place where it stood.
            for (const DesignReward& share : UpgradesManager::GetRandomDesignType(line.amount, line.seed)) {
                drawn.Design(share.type, share.count);
            }
        } else if (line.kind == Kind::random_artifact) {
            drawn.Artifact(ArtifactsManager::GetRandomArtifact(int(line.state), int(line.amount), line.seed));
        } else {
            drawn.lines.push_back(line);
        }
    }
    return drawn;
}

void RewardBundle::Preview(Node& layout) const {
    CardsLogic::RevertAllCards(layout);
    for (const Reward& line : lines) CardsLogic::Instance->ShowCard(layout, line);
}

void RewardBundle::ShowTooltip(Vector3 pos, Vector3 offset) const {
    FillPopup(*this, RewardStyle::reward_tooltip);
    MenuRewards::Instance->ShowMenu(pos, offset);
}

void RewardBundle::Show(RewardInfo heading, std::function<void()> onClose, Sprite icon) const {
    FillPopup(*this, RewardStyle::reward_window);
    if (icon) MenuRewards::Instance->SetRewardIcon(icon);
    MenuRewards::Instance->ShowMenu(heading, std::move(onClose));
}

void RewardBundle::Claim(RewardInfo heading, std::function<void(const RewardBundle&)> take, Sprite icon) const {
    const RewardBundle shown = Drawn();
    // The callback holds its own copy of the drawn bundle, because it runs on close, when this
    // function's local is gone.
    shown.Show(
        heading, [shown, take = std::move(take)] { take(shown); }, icon);
}

void RewardBundle::Grant(Fanfare fanfare) const {
    std::vector<IData*> changed;
    auto note = [&](IData* file) {
        // A file is noted once however many lines went into it: two currency lines and one
        // artifact lead to three saves, for currency, artifacts and tasks.
        if (file && std::ranges::count(changed, file) == 0) changed.push_back(file);
    };
    for (const Reward& line : Drawn().lines) {
        note(GrantLine(line, fanfare));
        if (line.kind == Kind::artifact) note(DataTasks::data.get());  // Artifacts count for achievements.
    }
    for (IData* file : changed) file->Save();
}
