/*
 * Passes ad moments on to the platform's context service and keeps the signals it delivers.
 * Nothing reaches the platform until Initialize has accepted a configuration.
 */
#include "publisher/signals/PyxContextSDK.h"

#include "publisher/adnetwork/PyxLogger.h"

namespace Ostrel::PYX {

PyxContextSDKConfiguration PyxContextSDK::LoadedContextSDKConfiguration() {
    return Instance ? Instance->configuration : PyxContextSDKConfiguration{};
}

OrderedJson PyxContextSDK::LatestSignals() {
    if (!Instance) return OrderedJson::object();
    const std::scoped_lock lock(Instance->SignalsLock);
    return Instance->latest;
}

void PyxContextSDK::Initialize(const PyxContextSDKConfiguration& config) {
    if (isInitialized) return;
    // Kept before the checks, so a refused configuration can still be read back. A refusal leaves
    // isInitialized false, and a later call may try again.
    configuration = config;
    if (!config.enabled)
        return PyxLogger::LogWarning("ContextSDK could not be initialized because the configuration is disabled.");
    if (config.licenseKey.empty())
        return PyxLogger::LogWarning("ContextSDK could not be initialized because the license key is empty.");

    // Set before the first refresh, which would otherwise return at once.
    isInitialized = true;
    platformSdk->Initialize(config.licenseKey, config.delay);
    RefreshSignal(PyxContextSDKTriggerNames::TriggerBeforeBidRequest, PyxContextSDKTriggerNames::Unknown);
}

void PyxContextSDK::RefreshSignal(std::string_view trigger, std::string_view id) {
    if (!isInitialized) return;
    // The callback holds this object's address, so the object must still exist when it comes.
    platformSdk->GetSignals(trigger, id, [this](OrderedJson signals) {
        const std::scoped_lock lock(SignalsLock);
        latest = std::move(signals);
    });
}

OrderedJson PyxContextSDK::GetLatestSignals() {
    return isInitialized ? platformSdk->GetLatestSignals() : OrderedJson::object();
}

}  // namespace Ostrel::PYX
