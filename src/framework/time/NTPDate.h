#pragma once

#include "engine/net/HostAddress.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/time/DateTime.h"

#include <memory>

namespace Quillmere::TimeSystem {

class SntpRequest;

/// Network time: a "now" that the player cannot set. It raises `TimeSyncDone` whenever it writes its flag.
class NTPDate : public Component, public SingleInstance<NTPDate, SecondInstance::replaces> {
public:
    static constexpr uint16_t NTP_SERVER_PORT = 123;

    static std::vector<HostAddress> PublicServers();
    /// It asks the first of `servers`, which may not be empty, and moves to the next after each failure.
    explicit NTPDate(std::vector<HostAddress> servers) : servers(std::move(servers)) {}

    /// UTC. Only once an answer has arrived; it counts on from that one even after later failures.
    DateTime CurDate() const;
    /// Starts a sync when the flag is clear.
    bool IsTimeSynced();
    bool IsTimeSyncedRaw() const { return isTimeSynced; }
    /// Clears the flag and gives up the request under way.
    void SyncTime();
    void Dispose();
    static double GetSystemUptime();
    /// The latest request is still in flight.
    bool threadRunning() const;

private:
    static constexpr double NTP_TIMEOUT = 3;  ///< Seconds of real time.

    void OnCreated() override { SyncTime(); }
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override { OnFocus(!paused); }
    void OnQuit() override { Dispose(); }
    void OnDestroyed() override { Dispose(); }

    Routine WaitForRequest();
    void SetTimeSynced(bool value);

    std::vector<HostAddress> servers;
    size_t NTP_SERVER_ID = 0;
    bool isTimeSynced = false;
    std::optional<DateTime> syncedDateTime;
    double lastSytemSyncTime = 0;  ///< The uptime when that answer was taken.
    std::shared_ptr<SntpRequest> request;
};

}  // namespace Quillmere::TimeSystem

using Quillmere::TimeSystem::NTPDate;
