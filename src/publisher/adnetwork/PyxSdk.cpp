/*
 * Passes the client's static calls to one platform bridge, which the live service object owns.
 * Starting has a fixed order: signals, parameters, consent, then the bridge, so the library has
 * its settings before it is initialized.
 */
#include "publisher/adnetwork/PyxSdk.h"

#include "publisher/adnetwork/PlatformUtils.h"
#include "publisher/adnetwork/PyxEventExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxSdkAndroid.h"
#include "publisher/adnetwork/PyxSdkCallbacks.h"
#include "publisher/signals/PyxPublisherSignals.h"

namespace Ostrel::PYX {

PyxSdk::~PyxSdk() {
    // Handlers, queue and logger are static and outlive this object, so they have to be reset by
    // hand.
    PyxSdkCallbacks::Clear();
    PyxEventExecutor::Clear();
    PyxLogger::SetCustomLogger(nullptr);
    PyxLogger::CurrentLogLevel = PyxLogger::LogLevel::Debug;
}

IPyxSdk& PyxSdk::Bridge() {
    if (!Instance->platformSdk) Instance->platformSdk = std::make_unique<PyxSdkAndroid>();
    return *Instance->platformSdk;
}

void PyxSdk::Initialize(PyxSdkInitializationMode initializationMode, bool consent, const Parameters& extraParameters,
                        const PyxContextSDKConfiguration& contextSDKConfiguration) {
    PyxPublisherSignals::Initialize(consent, contextSDKConfiguration);
    if (PlatformUtils::HALVERN_ANDROID) SetSdkParameter("enable_self_attribution_tracking", "true");
    for (const auto& [key, value] : extraParameters) SetSdkParameter(key, value);
    // Sent after the caller's parameters, so a "tcf_mode" among those can't have the last word
    // over the consent given here.
    SendConsent(consent);
    Bridge().Initialize(initializationMode);
}

void PyxSdk::WithdrawConsent() {
    PyxPublisherSignals::StopCollecting();
    SendConsent(false);
}

std::optional<std::string> PyxSdk::LogSdkDebugInfo() {
    return PyxPublisherSignals::GetLastCollectedSignals();
}

}  // namespace Ostrel::PYX
