/*
 * Starts the ad library once and passes its events on, with exceptions logged at both entrances.
 */
#include "publisher/adnetwork/PyxSdkBase.h"

#include "publisher/adnetwork/PyxEventExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxPreferences.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/adnetwork/PyxSdkCallbacks.h"

namespace Ostrel::PYX {

void PyxSdkBase::Initialize(PyxSdkInitializationMode initializationMode) {
    // The flag is set before the work, so a failed start is not tried again.
    if (std::exchange(isInitialized, true)) return;
    PyxLogger::Guarded("PyxSdkInitializer initialization failed: ", [&] {
        ApplyPreferences();
        if (initializationMode != PyxSdkInitializationMode::Standalone) return;
        // The executor comes first, so the library's earliest events already have something to run
        // them.
        PyxEventExecutor::InitializeIfNeeded();
        InitializeSdk();
    });
}

void PyxSdkBase::HandleEventBackgroundCallback(std::string_view propsStr) {
    PyxLogger::Guarded("Publisher callback execution failed: ", [&] { PyxSdkCallbacks::ForwardEvent(propsStr); });
}

void PyxSdkBase::ApplyPreferences() {
    // This goes through PyxSdk's bridge, so a PyxSdk object must be alive.
    PyxSdk::SetTestAdsEnabled(PyxPreferences::IsTestAdsEnabled());
    PyxSdk::SetDebugModeEnabled(PyxPreferences::IsDebugModeEnabled());
}

}  // namespace Ostrel::PYX
