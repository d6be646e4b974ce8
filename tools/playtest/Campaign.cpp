/*
 * Plays a number of levels spread over simulated days and reports what happened on the way. Run
 * waits for the main scene, then alternates PlayDay and PassNight until the days are over or too
 * many dead ends have been noted. A Witness in the scene listens to the game's events and counts
 * into the shared result. It goes away with the game, so after a restart AwaitMainScene has to add
 * a new one; the counts carry on, because the result belongs to the campaign.
 */
#include "playtest/Campaign.h"

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "ui/home/HomeFeatures.h"

namespace chrono = std::chrono;

namespace {

constexpr size_t mostDeadEnds = 3;

DriverOptions AsPlayerStartsIt(DriverOptions options) {
    options.start = DriverOptions::Start::loadingScreen;
    options.now = chrono::sys_days{chrono::year{2027} / 8 / 25} + chrono::hours{9};
    options.timeZone = "UTC";
    return options;
}

// Leaves out the first day and includes the last. From Wednesday 25 August 2027 to 1 September
// that makes 7 days, 1 week (Monday the 30th) and 1 month.
Campaign::Resets ResetsBetween(chrono::sys_days first, chrono::sys_days last) {
    Campaign::Resets due;
    for (auto day = first + chrono::days{1}; day <= last; day += chrono::days{1}) {
        ++due.days;
        due.weeks += chrono::weekday{day} == chrono::Monday;
        due.months += chrono::year_month_day{day}.day() == chrono::day{1};
    }
    return due;
}

}  // namespace

/// Counts what the bus announces.
class Campaign::Witness : public Component {
public:
    explicit Witness(Result& result) : result(result) {}

private:
    void OnEnabled() override {
        Listen(this, EventName::LevelStart, &Witness::OnLevelStart);
        Listen(this, EventName::LevelFinished, &Witness::OnLevelFinished);
        Listen(this, EventName::NewDay, &Witness::Count<&Resets::days>);
        Listen(this, EventName::NewWeek, &Witness::Count<&Resets::weeks>);
        Listen(this, EventName::NewMonth, &Witness::Count<&Resets::months>);
    }

    void OnLevelStart() {
        // Remembered until the level finishes, so that a win in another mode does not count.
        mainLevel = SessionData::data->ActiveGameMode == GameMode::Gen;
        if (!mainLevel) return;
        ++result.played;
        result.worlds.insert(DataProgress::data->world_id);
    }

    void OnLevelFinished(bool won) { result.won += mainLevel && won; }

    template <int Resets::*period>
    void Count() {
        ++(result.resets.*period);
    }

    Result& result;
    bool mainLevel = false;
};

Campaign::Campaign(DriverOptions options, Plan plan)
    : plan(plan), driver(AsPlayerStartsIt(std::move(options))), player(driver, {.aim = plan.aim}) {}

Campaign::Result Campaign::Run() {
    const auto today = [this] { return chrono::floor<chrono::days>(driver.now()); };
    const chrono::sys_days firstDay = today();
    AwaitMainScene();
    // The driver returns from a loading-screen start before it would call this itself, so it is
    // done here, once the data exists.
    if (driver.options.prepare) driver.options.prepare();
    driver.Run(1);
    // Forgets what the first launch announced; the comparison at the end starts from the day after
    // the first.
    result.resets = {};
    for (int day = 1; day <= plan.days && player.notes().stuck.size() < mostDeadEnds; ++day) {
        if (day > 1) PassNight(day - 1);
        // Rounds the running total up, so the last day ends exactly on the plan: 12 levels over 5
        // days give targets of 3, 5, 8, 10 and 12.
        PlayDay((plan.levels * day + plan.days - 1) / plan.days);
    }

    for (UnlockType type : enumValues<UnlockType>) {
        if (HomeFeatures::Status(type) > HomeFeatures::locked) result.unlocked.push_back(type);
    }
    result.notes = player.notes();
    result.errors = driver.log.errors();
    result.failedSaves = driver.failedSaves();
    if (result.resets != ResetsBetween(firstDay, today())) result.notes.faults.insert("resets do not fit the calendar");
    return result;
}

void Campaign::AwaitMainScene() {
    if (!driver.RunUntil([] { return DataManager::Instance.get(); })) {
        throw std::runtime_error("the main scene does not load");
    }
    Node::Create("Witness").Add<Witness>(result);
}

void Campaign::Recover() {
    // Gives up silently at the limit; the loops in PlayDay and Run test the same count and end
    // too.
    while (player.notes().stuck.size() < mostDeadEnds) {
        driver.Restart(Driver::Exit::killed);
        AwaitMainScene();
        if (player.GoHome()) return;
    }
}

void Campaign::PlayDay(int untilPlayed) {
    if (!player.GoHome() || !player.FollowBadges()) Recover();
    while (result.played < untilPlayed && player.notes().stuck.size() < mostDeadEnds) {
        if (!player.BeginLevel() || !player.GoHome() || !player.FollowBadges()) Recover();
    }
}

void Campaign::PassNight(int night) {
    const auto untilMidnight = chrono::floor<chrono::seconds>(chrono::ceil<chrono::days>(driver.now()) - driver.now());
    if (night % 2 == 0) {
        driver.Restart(Driver::Exit::quit, untilMidnight + chrono::hours{9});
        return AwaitMainScene();
    }
    // Stops five seconds short, so that the ten seconds played next carry the running game across
    // midnight.
    driver.StayAway(untilMidnight - chrono::seconds{5});
    driver.Run(10);
}
