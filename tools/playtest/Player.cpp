/*
 * Plays the game as an orderly user would, by looking at the screen, doing one sensible thing and
 * looking again. `Pursue` runs that loop until a goal is reached, and going home and beginning a
 * level are two such goals. Each look also compares the player's belongings with the last ones,
 * which credits gains to the feature visited and renews the allowance of taps. Oddities are
 * collected in `noted` instead of stopping the run, and only a game that does not load throws.
 */
#include "playtest/Player.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "framework/control/ControlManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/GameData.h"
#include "playtest/Driver.h"
#include "publisher/houseads/HouseAds.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"

#include <fmt/ranges.h>

namespace {

constexpr float glance = 0.25f;  ///< Seconds between two looks.
// At a quarter of a second each, that is at least 40 seconds of game time without progress.
constexpr int patience = 160;    ///< Looks in a row with nothing to do.
// Limits the looks of one pursuit even if there is always something to do, as with two screens
// that lead to each other.
constexpr int longestWay = 4000;
// For one path, until the belongings change, a level has been played or a pursuit ends in the hub
// or in failure.
constexpr int mostTaps = 8;

/// Free things first, so that they can be spent in the same round.
constexpr std::pair<UnlockType, std::string_view> tabs[] = {{UnlockType::nav_shop, "Shop"},
                                                            {UnlockType::nav_artifacts, "Artifacts"},
                                                            {UnlockType::nav_upgrades, "Upgrades"},
                                                            {UnlockType::nav_talents, "Talents"}};

// Every unlock type gets a home path, whether or not such a button exists; the caller skips those
// it cannot find. The tabs come last and keep their own order.
std::vector<std::pair<UnlockType, std::string>> Entrances() {
    std::vector<std::pair<UnlockType, std::string>> paths;
    for (UnlockType type : enumValues<UnlockType>) paths.emplace_back(type, fmt::format("MenuHome/{}", EnumName(type)));
    for (const auto& [type, name] : tabs) paths.emplace_back(type, fmt::format("MenuNavigation/{}", name));
    return paths;
}

// A flat snapshot that is only compared as a whole and searched for its smallest value, so the
// order carries no meaning but must be the same each time.
std::vector<double> Belongings() {
    const DataShop& shop = *DataShop::data;
    std::vector<double> all;
    const auto add = [&](auto... amounts) { (all.push_back(double(amounts)), ...); };
    add(shop.keys_simple_case, shop.keys_epic_case, shop.keys_super_case, DataFortune::data->spin_keys,
        DataBombs::data->bomb_type_count[BombType::barrel]);
    for (GameCurrencyType type : enumValues<GameCurrencyType>) add(CurrencyManager::Instance->GetCurrency(type));
    for (int kind = 0; kind < mainBombKinds; ++kind) add(CurrencyManager::Instance->GetDesign(BombType(kind)));
    for (const auto& points : DataTasks::data->tasks_total_coins) add(points);
    // The + 1 lifts a value of -1 to 0, which `NoteChanges` would otherwise report as owning less
    // than nothing.
    for (const ArtifactItem& item : DataArtifacts::data->equipped_info) add(item.state + 1, item.id + 1);
    for (const auto& rarity : DataArtifacts::data->artifacts_count) all.insert(all.end(), rarity.begin(), rarity.end());
    return all;
}

// Any other screen in front, such as a popup, means that the level is not to be played right now,
// even though the session is still in it.
bool LevelRuns(const Sight& sight) {
    const GameLogic& logic = *GameLogic::Instance;
    const std::string& front = sight.front();
    return SessionData::data->InGame && !logic.IsPaused() &&
           (front.empty() || front == "MenuGame" || front == "MenuHelpIngame");
}

// A hand that points somewhere means that a hint still wants to be followed, so the hub does not
// count as reached yet.
bool AtHub(const Sight& sight) {
    return sight.front() == "MenuHome" && sight.Find("MenuHome/Begin") && !MenuHelp::Instance->HandTarget() &&
           Interface::Instance->inputEnabled();
}

}  // namespace

bool Player::GoHome() {
    // Twice in a row, since a popup may be on its way.
    int looks = 0;
    // A look that is not at the hub sets the count back: yes, no, yes, yes gives 1, 0, 1, 2 and
    // succeeds at the fourth look.
    if (!Pursue("the hub", [&](const Sight& sight) { return (looks = AtHub(sight) ? looks + 1 : 0) > 1; })) {
        return false;
    }
    // Whatever is gained from here on must not be credited to the feature that was just left.
    feature.reset();
    taps.clear();
    CheckScreens("the hub", {"MenuHome", "MenuHomeProgress", "MenuNavigation", "MenuCurrency"}, {});
    return true;
}

bool Player::FollowBadges() {
    for (const auto& [type, path] : Entrances()) {
        // Looks anew for each entrance, as the visit before it has changed the screen and what is
        // lit.
        const Sight sight;
        const Sight::Seen* entrance = sight.Find(path);
        if (!entrance) continue;
        const bool lit = Sight::HasBadge(*entrance->button);
        // The patrol's time runs on between two redraws.
        if (lit != HomeFeatures::IsReady(type) && type != UnlockType::patrol_rewards) {
            noted.faults.insert(fmt::format("the badge of {} is {}", path, lit ? "lit for nothing" : "not lit"));
        }
        // Each visit ends at the hub again, where the next entrance can be found. A tap that is
        // refused has led nowhere, so there is no way back to take.
        if (lit && Tap(*entrance) && !GoHome()) return false;
    }
    return true;
}

bool Player::BeginLevel() {
    const bool begun = Pursue("a level", [&](const Sight& sight) {
        // The goal itself taps here. That runs frames, so `Pursue` takes its own look as outdated
        // and does not act on it.
        if (AtHub(sight)) driver.Tap("MenuHome/Begin");
        // Needs a new look because the tap may have changed the screen. A level that runs is not
        // enough either, since bombs and input wake later.
        return LevelRuns(Sight()) &&
               driver.RunUntil(
                   [] { return BombManager::Instance->CanThrow() && ControlManager::Instance->inputActive(); }, 5);
    });
    if (begun) {
        CheckScreens(
            "a level", {"MenuGame"},
            {"MenuGameHealth", "MenuGameBombs", "MenuHelpIngame", "MenuCurrency", "MenuBannerClose", "HouseBanner"});
    }
    return begun;
}

// Returns false and leaves a note on being stuck when nothing useful could be done for too long or
// the way took too many looks. The goal is tested before acting, so nothing is touched once it is
// reached.
bool Player::Pursue(std::string_view what, const Goal& reached) {
    if (!driver.RunUntil([] { return MenuHelp::Instance.get(); })) throw std::runtime_error("the game does not load");
    for (int looks = 0, idle = 0; looks < longestWay && idle < patience; ++looks) {
        const Sight sight;
        NoteChanges(sight);
        // Remembered to find out whether testing the goal let the game run on.
        const int64_t frame = driver.frames();
        if (reached(sight)) return true;
        // What was seen is out of date once a frame has run.
        idle = driver.frames() == frame && Act(sight) ? 0 : idle + 1;
        // An open list of choices closes at a tap beside it.
        if (idle == patience / 2) driver.Tap(Vector2{1, 1});
        driver.Run(glance);
    }
    noted.stuck.push_back(fmt::format("no way to {} at frame {}; open: {}; input {}", what, driver.frames(),
                                      fmt::join(Sight::OpenScreens(), " "),
                                      Interface::Instance->inputEnabled() ? "on" : "off"));
    // A later pursuit starts with a full allowance for every button.
    taps.clear();
    return false;
}

// Does the most pressing thing: an ad covers everything, then comes a pointing hand, then the
// habit for the front screen, then the level, and last the way home. True means that something was
// done or is being waited for on purpose, which resets the idle count.
bool Player::Act(const Sight& sight) {
    if (!Interface::Instance->inputEnabled()) return false;
    if (HouseAds::Instance && HouseAds::Instance->showing()) {
        const HouseAds::Ad& ad = *HouseAds::Instance->showing();
        const Sight::Seen* close = sight.Find("HouseAd/Close");
        // A rewarded ad is not closed but left to run, and such looks count as idle.
        return ad.format != Ostrel::AdFormat::Rewarded && close && Tap(*close);
    }
    if (RectTransform* target = MenuHelp::Instance->HandTarget()) {
        // If the hint leads nowhere, the front screen's habit gets its turn, so a lost hand does
        // not block the way.
        if (FollowHint(sight, *target)) return true;
    } else {
        blindHints = 0;
    }
    if (const Habit* habit = Habit::Of(sight.front())) return FollowHabit(sight, *habit);
    if (LevelRuns(sight)) return PlayLevel();
    // A tab's screen may have no button of its own.
    const Sight::Seen* home = sight.front().empty() ? sight.Find("MenuNavigation/Home") : nullptr;
    return home && Tap(*home);
}

bool Player::FollowHint(const Sight& sight, RectTransform& target) {
    for (const Sight::Seen& seen : sight.buttons()) {
        const Node& button = seen.button->node();
        // The hand may point at a part of the button or at something that holds it, so either may
        // lie inside the other.
        if (!seen.tapPoint || !(button.IsUnder(target.node()) || target.node().IsUnder(button))) continue;
        blindHints = 0;
        if (Tap(seen)) return true;
        // The tap was refused because this button has used up its taps, and the hand is still
        // there.
        noted.faults.insert(fmt::format("a hand stays on {}", seen.path));
        return false;
    }
    // What it points at may still be sliding in, or be covered or scrolled away for now.
    constexpr int looksToArrive = 4;
    // The first three looks without a matching button count as waiting. From the fourth on the
    // hint is given up until the hand goes or its button turns up.
    if (++blindHints < looksToArrive) return true;
    // Only a target that is inactive or on a closed screen is a fault; one that is merely covered
    // or scrolled away is not.
    if (!target.node().activeInScene() || !target.node().GetInParent<MenuScreen>()->IsShow()) {
        noted.faults.insert(fmt::format("a hand points at the hidden {} from {}", target.node().path(), sight.front()));
    }
    return false;
}

bool Player::FollowHabit(const Sight& sight, const Habit& habit) {
    // The wishes are the outer loop, so an earlier wish goes first wherever its button stands.
    // Without claims the list is empty and only the exits remain.
    for (const Habit::Wish& wish : style.claims ? std::span(habit.wishes) : std::span<const Habit::Wish>()) {
        for (const Sight::Seen& seen : sight.buttons()) {
            const bool wanted = seen.screen == habit.screen && seen.button->node().name().starts_with(wish.name) &&
                                seen.button->interactable() && (!wish.when || wish.when(seen));
            if (wanted && Tap(seen)) return true;
        }
    }
    // Exits are tried in order, and the first one that is found and still has taps left ends the
    // search.
    return std::ranges::any_of(habit.exits, [&](std::string_view exit) {
        const Sight::Seen* seen = sight.Find(exit);
        return seen && Tap(*seen);
    });
}

bool Player::PlayLevel() {
    const GameLogic& logic = *GameLogic::Instance;
    // Nothing to throw and no finishing blast: the level is about to end by itself, so this look
    // counts as idle until the next screen comes.
    if (logic.IsNoBombs() && !logic.IsFinishIt()) return false;
    const BombManager& bombs = *BombManager::Instance;
    // Tries the slots one by one until something other than a barrel is selected, so that the bot
    // does not begin by throwing barrels.
    for (int id = 0; id < std::ssize(bombs.GameBombs()) && bombs.SelectedStack().bombType == BombType::barrel; ++id) {
        const std::string slot = fmt::format("MenuGameBombs/Bomb{}", id);
        if (driver.CanTap(slot)) driver.Tap(slot);
    }
    // A bonus level's bombs never run out, so throwing them away would not end it.
    const bool bonus = SessionData::data->ActiveGameMode != GameMode::Gen;
    const LevelBot::Outcome outcome = LevelBot(driver, bonus ? LevelBot::Aim::skilled : style.aim).PlayLevel();
    Log::Debug("Player: played a level to {:.0f}% in {:.0f} s", outcome.damageShare * 100, outcome.seconds);
    taps.clear();
    // The bot is new, so its count covers this call alone. If it used nothing, the look counts as
    // idle and the patience of `Pursue` runs on.
    if (outcome.result != LevelBot::Result::stuck || !driver.CanTap("MenuGame/Pause")) return outcome.bombsUsed > 0;

    // The rocket mode only aims, so quitting is its one way out.
    if (GameData::data->LevelMode != LvlMode::rocket) {
        noted.faults.insert(fmt::format("level {} cannot be played to its end", DataProgress::data->level_total_done));
    }
    driver.Tap("MenuGame/Pause");
    driver.Tap("MenuPause/Menu");
    return true;
}

bool Player::Tap(const Sight::Seen& seen) {
    // Eight taps go through and the ninth is refused. A tap that fails below has also been
    // counted, so a button that is always covered cannot hold the player forever.
    if (taps[seen.path]++ >= mostTaps) return false;
    Log::Debug("Player: taps {}", seen.path);
    try {
        driver.Tap(seen.path);
    } catch (const std::runtime_error& error) {
        // Something came between; the next look will show what.
        Log::Debug("Player: {}", error.what());
    }
    driver.Run(glance);
    return true;
}

void Player::NoteChanges(const Sight& sight) {
    std::vector<double> now = Belongings();
    // Stores the new snapshot and compares it with the old one in one step. The very first look
    // always differs, as the old list is empty.
    if (std::exchange(belongings, now) != now) {
        if (std::ranges::min(now) < 0) noted.faults.insert("the player owns less than nothing");
        // Happens before the front screen is updated, so a gain goes to the feature that was open
        // when it came about.
        if (feature) ++noted.claimed[*feature];
        taps.clear();
    }
    // A moment without a front screen leaves `lastFront` alone, so coming back to the same screen
    // is not another visit.
    if (sight.front().empty() || std::exchange(lastFront, sight.front()) == sight.front()) return;
    ++noted.visits[lastFront];
    const Habit* habit = Habit::Of(lastFront);
    // A screen without a feature of its own keeps the current one, so a reward shown in a popup
    // still counts for the screen that led to it.
    if (lastFront == "MenuHome" || (habit && habit->feature)) feature = habit->feature;
}

// Strikes the needed and then the allowed screens off the set of open ones, and whatever remains
// is out of place. A needed screen that cannot be struck off is missing.
void Player::CheckScreens(std::string_view where, std::initializer_list<std::string_view> needed,
                          std::initializer_list<std::string_view> allowed) {
    std::set<std::string> open = Sight::OpenScreens();
    for (std::string_view name : needed) {
        if (open.erase(std::string(name)) == 0) noted.faults.insert(fmt::format("{} lacks {}", where, name));
    }
    for (std::string_view name : allowed) open.erase(std::string(name));
    // A passing message, and the capture panel, may lie over anything.
    for (const char* name : {"MenuInfo", "CreativeTopMenu"}) open.erase(name);
    for (const std::string& name : open) noted.faults.insert(fmt::format("{} is open in {}", name, where));
    // A slow motion that outlives its scene shows in no screen, so it is checked separately.
    if (Time::timeScale() != 1) noted.faults.insert(fmt::format("time is slowed in {}", where));
}
