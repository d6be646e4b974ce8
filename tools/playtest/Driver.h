#pragma once

#include "app/Game.h"
#include "playtest/LogRecorder.h"
#include "playtest/TempFolder.h"
#include "playtest/TimeServer.h"

#include <atomic>

struct DriverOptions {
    enum class Start {
        loadingScreen,  ///< As a player starts it; no frame has run.
        mainScene,      ///< The same, run until the main scene is there. The loading screen runs on, unseen.
        home,           ///< Run until the home hub is open, with at least one level won.
        emptyScene,     ///< The game's services and content, but no scene.
    };

    Start start = Start::mainScene;
    /// Edits the saves once the main scene has loaded them, at the first launch only.
    std::function<void()> prepare;
    uint64_t seed = 1;
    std::filesystem::path dataDir;  ///< Empty for a fresh temporary folder.
    std::filesystem::path remoteConfig;
    SceneSettings scene;
    bool graphics = false;  ///< Needed for `Screenshot`.
    bool sound = false;     ///< Needed for `Audio::Render`.
    Vector2Int size{540, 960};
    /// The wall clock at the first frame: by default noon on a Wednesday, far from any holiday.
    std::chrono::sys_seconds now = std::chrono::sys_days{std::chrono::year{2027} / 5 / 12} + std::chrono::hours{12};
    std::string language = "en";  ///< Empty leaves it to the saves and the system.
    std::string timeZone = "UTC";
    bool networkTime = true;  ///< A server of the driver's own tells the game the wall clock's time.
    /// Changes each of that server's replies before it is sent, on the server's thread.
    std::function<void(std::vector<uint8_t>&)> timeReplies;
};

/// Plays the real game without a window, on a clock of its own. Only one exists at a time.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Ends the run and starts another on the same saves. A killed game is not told that it is quitting.
    enum class Exit { quit, killed };
    void Restart(Exit exit = Exit::quit, std::chrono::seconds away = {});

    void Step(int frames = 1);
    void Run(float seconds) { Step(int(std::ceil(seconds / frameSeconds))); }
    /// False when `done` is still false after `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 20);
    int64_t frames() const { return frameCount; }
    /// Writes of the saves that did not happen, in this run and the ones before it.
    int failedSaves() const;

    std::chrono::system_clock::time_point now() const { return clock; }
    /// The player is elsewhere for that long: the game loses the focus, the clock jumps, and the focus returns.
    void StayAway(std::chrono::seconds time);
    /// Moves the wall clock without telling the game.
    void AdvanceClock(std::chrono::nanoseconds time);
    /// Whether the time server answers from now on.
    void SetNetworkTime(bool on);

    /// Points are screen pixels from the bottom left.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.3f);
    void Type(std::string_view text);

    /// Scrolls to the control at `path` ("MenuSettings/Close": node names in order, with gaps) and taps it for real.
    /// Waits a moment for one that is still sliding in, and throws if it stays out of reach.
    void Tap(std::string_view path);
    /// Whether that control is interactable and a tap would reach it now, without scrolling.
    bool CanTap(std::string_view path) const;
    /// Whether a label on show contains `text`.
    bool Shows(std::string_view text) const;

    /// Waits until the reward popup has dealt its cards, and taps it away.
    void CloseRewards();

    void Screenshot(const std::filesystem::path& file);
    const std::filesystem::path& dataDir() const { return options.dataDir; }

    DriverOptions options;  ///< Changes count from the next `Restart`.
    LogRecorder log;

private:
    void Launch();
    void RunToHome();
    /// The reply to a request is always there in the next frame, however the threads are scheduled.
    void AwaitNetworkTime() const;

    std::optional<TempFolder> ownFolder;
    std::atomic<std::chrono::system_clock::time_point> clock;
    std::atomic<bool> online = false;
    TimeServer timeServer{[this] { return online ? std::optional(DateTime::FromClock(now())) : std::nullopt; },
                          options.timeReplies};
    std::optional<Game> game;
    int64_t frameCount = 0;
    int launches = 0;
    int earlierFailedSaves = 0;
    Vector2 finger;
};
