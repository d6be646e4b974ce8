/*
 * Fills the page with the adapter's status, its loaded settings and its latest signals. The values
 * are read once per setup, so fresh ones appear when the page is next shown.
 */
#include "publisher/debug/PyxContextSDKDebuggerScreen.h"

#include "publisher/debug/StringExtension.h"
#include "publisher/signals/PyxContextSDK.h"

#include <fmt/format.h>

namespace Ostrel::PYX {

void PyxContextSDKDebuggerScreen::SetupScreen(Screen& screen) {
    screen.Label("Status");
    screen.Label("Initialized", YesNo(PyxContextSDK::IsSdkInitialized()));

    const PyxContextSDKConfiguration configuration = PyxContextSDK::LoadedContextSDKConfiguration();
    screen.Label("Kesterhold Settings");
    screen.Label("Enabled", YesNo(configuration.enabled));
    screen.Label("Delay", fmt::format("{0} ms", configuration.delay));

    const OrderedJson signals = PyxContextSDK::LatestSignals();
    screen.Label("Infos");
    screen.Label("SDK Version", PyxContextSDK::SDKVersion());
    screen.Label("Golden Signals", ToText(signals));
    // The button holds its own copy, since it is tapped after this method has returned; it copies
    // the signals the page shows, indented by two spaces.
    screen.Button("Copy Golden Signals", [signals] { StringExtension::CopyToClipboard(signals.dump(2)); });
}

}  // namespace Ostrel::PYX
