/*
 * Builds the page from the saved switches and the library's present state. A change of a switch is
 * kept in the member, saved, and sent to the library at once.
 */
#include "publisher/debug/PyxDebuggerScreen.h"

#include "publisher/adnetwork/PyxPreferences.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/debug/StringExtension.h"

namespace Ostrel::PYX {

void PyxDebuggerScreen::SetupScreen(Screen& screen) {
    isTestAdsEnabled = PyxPreferences::IsTestAdsEnabled();
    isDebugModeEnabled = PyxPreferences::IsDebugModeEnabled();
    screen.Label("Status");
    screen.Label("PYX Initialized", YesNo(PyxSdk::IsSdkInitialized()));

    screen.Label("Debug Settings");
    // The callback holds this object, which must therefore outlive the row.
    screen.Toggle("Enable Test Ads", isTestAdsEnabled, [this](bool on) {
        isTestAdsEnabled = on;
        // The saved value is what PyxSdkBase applies at the next start.
        PyxPreferences::SetTestAdsEnabled(on);
        PyxSdk::SetTestAdsEnabled(on);
    });
    screen.Toggle("Enable Debug Mode", isDebugModeEnabled, [this](bool on) {
        isDebugModeEnabled = on;
        PyxPreferences::SetDebugModeEnabled(on);
        PyxSdk::SetDebugModeEnabled(on);
    });
    screen.Button("Copy SDK Info", [] {
        // Without a report the clipboard is left as it was.
        if (const auto report = PyxSdk::LogSdkStateSnapshot()) StringExtension::CopyToClipboard(*report);
    });
}

}  // namespace Ostrel::PYX
