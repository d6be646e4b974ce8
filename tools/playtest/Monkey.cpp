/*
 * Feeds the game random input and checks at intervals that an orderly player can still find the
 * way home. Each action is drawn by weight, carried out through the driver or straight on the
 * input, and followed by a few frames. One seeded generator makes the draws here, so adding or
 * reordering a draw changes everything that follows it. Open screens are collected after each
 * action, and the player's notes and the logged errors join them in the result.
 */
#include "playtest/Monkey.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataUser.h"
#include "framework/data/SessionData.h"
#include "playtest/Unlocks.h"
#include "publisher/houseads/HouseAds.h"

namespace {

constexpr int framesBetweenChecks = 6000;

// A fresh save is left untouched. Otherwise the progress is set, 500 or 50,000 of both coins and
// gems are added, and everything is saved.
void Prepare(Monkey::Save save) {
    if (save == Monkey::Save::fresh) return;
    DataProgress::data->stage_total_done = 4;
    DataProgress::data->level_total_done = 12;
    DataUser::data->user_level = 4;
    const double purse = save == Monkey::Save::tester ? 50'000 : 500;
    for (GameCurrencyType type : {GameCurrencyType::coins, GameCurrencyType::gems}) {
        CurrencyManager::Instance->AddCurrency(type, purse, false, false);
    }
    if (save == Monkey::Save::tester) Unlocks::All();
    DataManager::SaveAllData();
}

// The preparation has to be in the options before the driver is built from them, and it replaces
// one that was already set.
DriverOptions StartingFrom(DriverOptions options, Monkey::Save save) {
    options.prepare = [save] { Prepare(save); };
    return options;
}

}  // namespace

// The seed is read before the options are moved away, which holds because `random` is declared
// ahead of `driver`. The player keeps to exits and hints here, as it claims nothing.
Monkey::Monkey(DriverOptions options, Save save)
    : random(options.seed), driver(StartingFrom(std::move(options), save)), player(driver, {.claims = false}) {}

Monkey::Result Monkey::Run(int64_t frames) {
    while (driver.frames() < frames) {
        // An action can run past this frame, so the next check is counted from where the driver
        // really is. With 15,000 frames the checks come a little after 6000 and 12,000, and at the
        // end.
        const int64_t nextCheck = std::min(frames, driver.frames() + framesBetweenChecks);
        while (driver.frames() < nextCheck) {
            Act();
            screens.merge(Sight::OpenScreens());
        }
        Log::Debug("Monkey: a player takes over at frame {}", driver.frames());
        // Getting home is tested at every check, starting a level at the last one and at about a
        // third of the others. After a failure a restart gives the random actions a new beginning.
        if (!player.GoHome() || ((driver.frames() >= frames || OneIn(3)) && !player.BeginLevel())) Restart();
    }
    return {driver.frames(), screens, player.notes(), driver.log.errors(), driver.failedSaves()};
}

void Monkey::Act() {
    struct Whim {
        int weight;
        const char* name;
        void (Monkey::*act)();
    };
    // Weights are relative and add up to 941, so a button is tapped in roughly 64% of the draws
    // and a restart comes about twice in a thousand.
    static constexpr Whim whims[] = {
        {600, "taps a button", &Monkey::TapButton},
        {30, "taps two buttons", &Monkey::TapTwoButtons},
        {90, "taps anywhere", &Monkey::TapAnywhere},
        {60, "drags", &Monkey::Drag},
        {40, "turns the wheel", &Monkey::TurnWheel},
        {10, "types", &Monkey::Type},
        {50, "waits", &Monkey::Wait},
        {25, "throws well", &Monkey::ThrowWell},
        {10, "looks away", &Monkey::LookAway},
        {10, "moves the clock", &Monkey::JumpClock},
        {6, "switches the network", &Monkey::SwitchNetwork},
        {8, "switches the ads", &Monkey::SwitchAds},
        {2, "restarts", &Monkey::Restart},
    };
    int total = 0;
    for (const Whim& whim : whims) total += whim.weight;
    int draw = random.Range(0, total);
    // Subtracts weights until the draw falls below zero. A draw of 625 leaves 25 after the first
    // entry and -5 after the second, which picks two buttons. As the draw is below the total, an
    // entry is always found.
    const Whim& whim = *std::ranges::find_if(whims, [&](const Whim& each) { return (draw -= each.weight) < 0; });
    Log::Debug("Monkey: {} at frame {}", whim.name, driver.frames());
    (this->*whim.act)();
    // Often before the last animation has ended.
    driver.Step(OneIn(3) ? 1 : random.Range(1, 30));
}

std::optional<Vector2> Monkey::ChooseButton() {
    const Sight sight;
    const Sight::Seen* choice = nullptr;
    float total = 0;
    for (const Sight::Seen& seen : sight.buttons()) {
        if (!seen.tapPoint) continue;
        // A button never tapped weighs 1, one tapped three times 1/2 and one tapped eight times
        // 1/3. It gets rarer but never drops out.
        const float weight = 1 / std::sqrt(float(1 + tapped[seen.path]));
        total += weight;
        // Picks in one pass: each button replaces the earlier choice with a chance of its weight
        // over the total so far. With weights 1 and 1/2 the second wins in a third of the cases.
        // The first always gets in, so there is a choice if anything can be tapped.
        if (random.Range(0.f, total) <= weight) choice = &seen;
    }
    if (!choice) return std::nullopt;
    Log::Debug("Monkey: chose {}", choice->path);
    ++tapped[choice->path];
    return choice->tapPoint;
}

Vector2 Monkey::AnyPoint() {
    return Vector2{random.Value(), random.Value()} * Vector2{Platform::Instance->screenSize()};
}

void Monkey::TapButton() {
    // Or no ad would ever be seen out, and no level get anywhere.
    if (HouseAds::Instance && HouseAds::Instance->showing() && !OneIn(3)) return driver.Run(6);
    if (SessionData::data->InGame && Sight().front() == "MenuGame" && !OneIn(6)) return TapAnywhere();

    const std::optional<Vector2> point = ChooseButton();
    if (!point) return TapAnywhere();
    // One time in eight the button is hit twice in a row, to see whether its action survives being
    // repeated.
    for (int times = OneIn(8) ? 2 : 1; times > 0; --times) driver.Tap(*point);
}

void Monkey::TapTwoButtons() {
    // Both points are chosen before a finger goes down, since the first touch may already change
    // the screen.
    const Vector2 first = ChooseButton().value_or(AnyPoint()), second = ChooseButton().value_or(AnyPoint());
    Input::Instance->FeedTouch(1, TouchPhase::began, second);
    driver.Press(first);
    const bool together = OneIn(2);
    // Either the first finger goes up and the second follows up to 29 frames later, or the second
    // goes up while the first still holds. Both are lifted on either path, so no touch is left
    // over for the next action.
    if (!together) driver.Release(), driver.Step(random.Range(0, 30));
    Input::Instance->FeedTouch(1, TouchPhase::ended, second);
    if (together) driver.Release();
}

void Monkey::TapAnywhere() {
    driver.Tap(AnyPoint());
}

void Monkey::Drag() {
    const Vector2 from = AnyPoint(), to = AnyPoint();
    driver.Drag(from, to, random.Range(0.05f, 0.8f));
}

void Monkey::TurnWheel() {
    // The pointer comes first, so that the wheel turns over that spot.
    Input::Instance->FeedPointer(AnyPoint());
    Input::Instance->FeedWheel(random.Range(-12.f, 12.f));
}

void Monkey::Type() {
    constexpr std::string_view texts[] = {"Ann", "<color=red>", "{}%s", "Ж中😀", " ", "0000"};
    driver.Type(texts[random.Range(0, int(std::size(texts)))]);
    // The upper bound is exclusive, so the + 1 lets `Key::end` be drawn too.
    Input::Instance->FeedKey(Key(random.Range(0, int(Key::end) + 1)));
}

void Monkey::Wait() {
    driver.Run(random.Range(0.5f, 3.f));
}

void Monkey::ThrowWell() {
    if (!SessionData::data->InGame || Sight().front() != "MenuGame") return;
    // A new bot each time, which knows nothing of bombs thrown earlier. It throws one to five,
    // stops at the first that does not leave the hand, and tries the detonator in any case.
    LevelBot bot(driver);
    for (int bombs = random.Range(1, 6); bombs > 0 && bot.Throw(); --bombs) driver.Run(0.55f);
    bot.Detonate();
}

void Monkey::LookAway() {
    // The finger stays down for the whole absence and is lifted only after the return.
    driver.Press(AnyPoint());
    driver.StayAway(std::chrono::seconds{random.Range(0, 1800)});
    driver.Release();
}

void Monkey::JumpClock() {
    using namespace std::chrono;
    // At 21:00:00 this is three hours, and the jump made of it lands two seconds before midnight,
    // so that the day changes while the game is being used.
    const auto untilMidnight = floor<seconds>(ceil<days>(driver.now()) - driver.now());
    const seconds jumps[] = {untilMidnight - seconds{2}, hours{random.Range(1, 30)}, days{random.Range(1, 40)},
                             -hours{random.Range(1, 30)}};
    const seconds jump = jumps[random.Range(0, int(std::size(jumps)))];
    // The jump may go backwards by up to 29 hours.
    OneIn(4) ? driver.AdvanceClock(jump) : driver.StayAway(jump);
}

void Monkey::SwitchNetwork() {
    driver.SetNetworkTime(!OneIn(3));
    driver.StayAway(std::chrono::seconds{5});
}

void Monkey::SwitchAds() {
    if (!HouseAds::Instance) return;
    HouseAds::Instance->failToLoad = OneIn(5);
    HouseAds::Instance->failToShow = OneIn(4);
}

void Monkey::Restart() {
    const Driver::Exit exit = OneIn(2) ? Driver::Exit::quit : Driver::Exit::killed;
    // The pause is one minute in half of the cases, otherwise up to 2999 minutes, or nearly 50
    // hours, so that whole days can go by.
    driver.Restart(exit, std::chrono::minutes{OneIn(2) ? 1 : random.Range(0, 3000)});
}
