/*
 * Asks one time server at a time and counts on from its answer by the uptime, not by the device's
 * clock. `SyncTime` clears the flag, cancels the old request and starts a new one;
 * `WaitForRequest` then polls it frame by frame and writes the result. Listeners therefore hear
 * false at the start of a sync and the outcome at its end.
 */
#include "framework/time/NTPDate.h"

#include "engine/core/Time.h"
#include "framework/events/EventsManager.h"
#include "framework/time/SntpRequest.h"

namespace Quillmere::TimeSystem {

std::vector<HostAddress> NTPDate::PublicServers() {
    std::vector<HostAddress> all;
    for (const char* host : {"pool.ntp.org", "time.cloudflare.com", "time.nist.gov", "0.pool.ntp.org",
                             "ptbtime1.ptb.de", "ntp.nict.jp", "1.pool.ntp.org"}) {
        all.push_back({host, NTP_SERVER_PORT});
    }
    return all;
}

// Throws `std::bad_optional_access` before the first answer.
DateTime NTPDate::CurDate() const {
    return syncedDateTime.value().AddSeconds(float(GetSystemUptime() - lastSytemSyncTime));
}

double NTPDate::GetSystemUptime() {
    return Time::realTime();
}

bool NTPDate::IsTimeSynced() {
    // The sync has only begun when this returns, so the result is still false; a later call or
    // `TimeSyncDone` brings the outcome.
    if (!isTimeSynced) SyncTime();
    return isTimeSynced;
}

bool NTPDate::threadRunning() const {
    return request && request->running();
}

void NTPDate::SyncTime() {
    SetTimeSynced(false);
    Dispose();
    request = SntpRequest::Start(servers[NTP_SERVER_ID]);
    StartRoutine(WaitForRequest());
}

void NTPDate::Dispose() {
    if (request) request->Cancel();
}

void NTPDate::OnFocus(bool focused) {
    if (focused) SyncTime();
}

Routine NTPDate::WaitForRequest() {
    const double start = GetSystemUptime();
    // Never judged in its first frame, however quick the server: callers of `IsTimeSynced` rely on a clear flag.
    do {
        co_await NextFrame{};
    } while (threadRunning() && GetSystemUptime() - start < NTP_TIMEOUT);

    // A request still running here has timed out and counts as a failure.
    const std::optional<DateTime> answer = threadRunning() ? std::nullopt : request->answer();
    if (answer) {
        syncedDateTime = answer;
        lastSytemSyncTime = GetSystemUptime();
    } else {
        // With the seven public servers, index 6 is followed by 0.
        NTP_SERVER_ID = (NTP_SERVER_ID + 1) % servers.size();
    }
    SetTimeSynced(answer.has_value());
}

void NTPDate::SetTimeSynced(bool value) {
    isTimeSynced = value;
    EventsManager::Instance->TriggerEvent(EventName::TimeSyncDone, value);
}

}  // namespace Quillmere::TimeSystem
