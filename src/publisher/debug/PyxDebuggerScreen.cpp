#include "publisher/debug/PyxDebuggerScreen.h"

#include "publisher/adnetwork/PyxPreferences.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/debug/StringExtension.h"

namespace Ostrel::PYX {

void PyxDebuggerScreen::SetupScreen(Screen& screen) {
    screen.Label("Status");
    screen.Label("PYX Initialized", YesNo(PyxSdk::IsSdkInitialized()));

    screen.Label("Debug Settings");
    screen.Toggle("Enable Test Ads", PyxPreferences::IsTestAdsEnabled(), [](bool on) {
        PyxPreferences::SetTestAdsEnabled(on);
        PyxSdk::SetTestAdsEnabled(on);
    });
    screen.Toggle("Enable Debug Mode", PyxPreferences::IsDebugModeEnabled(), [](bool on) {
        PyxPreferences::SetDebugModeEnabled(on);
        PyxSdk::SetDebugModeEnabled(on);
    });
    screen.Button("Copy SDK Info", [] {
        if (const auto report = PyxSdk::LogSdkStateSnapshot()) StringExtension::CopyToClipboard(*report);
    });
}

}  // namespace Ostrel::PYX
