/*
 * A fixed table says, screen by screen, which buttons are worth pressing and which lead out. The
 * small functions above it are the conditions for pressing: some look at the button that was seen,
 * others at the game's data. They are plain function pointers without state, so the answer is
 * worked out afresh at each call. Habit::Of is the way in from outside.
 */
#include "playtest/Habits.h"

#include "economy/talents/MenuTalents.h"
#include "engine/ui/Label.h"
#include "features/fortune/FortuneManager.h"
#include "framework/data/DataFortune.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "ui/frame/ChestIcon.h"
#include "ui/kit/PushButton.h"

namespace {

using Seen = Sight::Seen;
using enum UnlockType;

bool Badged(const Seen& seen) {
    return Sight::HasBadge(*seen.button);
}

template <Role... roles>
bool Coloured(const Seen& seen) {
    // A button without a PushButton on its own node has no role, and so fails for whatever roles
    // are asked.
    const auto* button = seen.button->node().Get<PushButton>();
    return button && ((button->role == roles) || ...);
}

// `gratis` also accepts buttons that play a video, `green` does not.
constexpr auto green = Coloured<Role::confirm>, gratis = Coloured<Role::confirm, Role::video>;

bool ChestReady(const Seen& seen) {
    const auto* chest = seen.button->node().GetInChildren<ChestIcon>();
    return chest && chest->state() == ChestState::ready;
}

bool CanSpin(const Seen&) {
    // The first spin needs no key; once one has been tried, at least one key must be there.
    return FortuneManager::SpinTried() == 0 || DataFortune::data->spin_keys > 0;
}

bool CanLearn(const Seen&) {
    // Asks about the talents as a whole; the button that was seen plays no part.
    return MenuTalents::Instance->CanUpgradeTalent();
}

/// The ringed link of a chain, unless it has a price in money.
bool NextFreeLink(const Seen& seen) {
    // The ring must be an active direct child, while a price is looked for in labels further down
    // too. A link with no label counts as free.
    Node& link = seen.button->node();
    const auto ringed = [](Node* child) { return child->active() && child->name() == "Ring"; };
    const auto priced = [](Label* label) { return label->text().find('$') != std::string::npos; };
    return std::ranges::any_of(link.children(), ringed) && std::ranges::none_of(link.GetAllInChildren<Label>(), priced);
}

/// So that both ways on are played.
bool NowAndThen(const Seen&) {
    // True after 0, 2 or 4 levels, false after 1 or 3.
    return DataProgress::data->level_total_done % 2 == 0;
}

bool NearlyWon(const Seen&) {
    // With a total health of 1000, damage of 750 is enough and 650 is not. Below the mark the
    // second chance is left by its exit.
    return SessionData::data->DamageReceived > 0.7 * SessionData::data->TotalHealth;
}

const std::vector<Habit>& Habits() {
    constexpr std::string_view home = "MenuNavigation/Home";
    // Fields come in the order screen, exits, feature, wishes; an empty feature gives nobody the
    // credit. A wish without a condition keeps a null `when`, which must be checked before it is
    // called. Since names are matched by their start, "" fits whatever button there is, and the
    // badge alone decides.
    static const std::vector<Habit> habits{
        {"MenuHome", {"MenuHome/HelpLayer"}},
        {"MenuUnlock", {"Continue"}},
        {"MenuNewUserLvl", {"Continue"}},
        {"MenuRewards", {"Continue"}},
        {"MenuBuyPopup", {"Close"}},
        {"MenuInfo", {"Close"}},
        {"MenuSettings", {"Close", "Dim"}},
        {"MenuGemsAdd", {"Close"}},
        {"MenuAdsOffer", {"WatchAd", "Close"}},
        {"InterstitialBreak", {"Interstitial"}},
        {"Rating", {"Close"}},
        {"Privacy", {"Done"}},
        {"DebugMenu", {"Close"}},

        {"MenuPause", {"Continue"}},
        {"MenuPauseToMenu", {"Yes"}},
        {"MenuSecondChance", {"Decline"}, {}, {{"Video", NearlyWon}}},
        {"MenuFinished", {"Continue"}, {}, {{"Double", NowAndThen}}},

        {"MenuShop", {home}, nav_shop, {{"daily", Badged}, {"coins", Badged}, {"Open", Badged}, {"Video"}}},
        {"MenuUpgrades", {home}, nav_upgrades, {{"Upgrade"}}},
        {"MenuTalents", {home}, nav_talents, {{"Buy", CanLearn}}},
        {"MenuArtifacts", {home}, nav_artifacts, {{"", Badged}}},
        {"MenuArtifactsInfo", {"Close"}, nav_artifacts, {{"Equip"}}},
        {"Skins", {"Close"}},

        {"MenuChestsStage", {"Back"}, level_chests, {{"Open"}}},
        {"MenuDailyRewards", {"Close"}, daily_rewards, {{"Day", Badged}, {"Chest", ChestReady}}},
        {"MenuPatrolRewards", {"Close"}, patrol_rewards, {{"Claim"}}},
        {"MenuPatrolQuickEarnings", {"Close"}, patrol_rewards, {{"Video"}}},
        {"MenuTaskCenter", {"Close"}, task_center, {{"Action", green}, {"Chest", Badged}, {"Tab", Badged}}},
        {"MenuPackRewards", {"Close"}, pack_rewards, {{"Action", gratis}, {"Tab", Badged}}},
        {"MenuProgressRewards", {"Close"}, progress_rewards, {{"Reward", Badged}}},
        {"MenuAdsRewards", {"Close"}, ads_rewards, {{"Action", green}, {"Chest", Badged}}},
        {"MenuFortune", {"Close"}, fortune_wheel, {{"Spin", CanSpin}, {"Video"}}},
        {"MenuSpecialOffers", {"Close"}},
        {"MenuChainOffers", {"Close"}, chain_offers, {{"Body", NextFreeLink}}},
        {"MenuBonusLevels", {"Close"}, bonus_levels, {{"Play"}}},
        {"MenuTournament", {"Close"}, tournaments, {{"Rewards", Badged}}},
        {"MenuTournamentRankRewards", {"Close"}, tournaments, {{"Reward", Badged}}},
        {"MenuTournamentRules", {"Close"}},
        {"MenuTournamentResults", {"Continue"}, tournaments},
    };
    return habits;
}

}  // namespace

const Habit* Habit::Of(std::string_view screen) {
    // The screen's name must match in full, unlike the names of wishes. The first entry wins, so a
    // screen belongs in the table once. The pointer stays good until the program ends, as the
    // table is static and const.
    const auto found = std::ranges::find(Habits(), screen, &Habit::screen);
    return found == Habits().end() ? nullptr : &*found;
}
