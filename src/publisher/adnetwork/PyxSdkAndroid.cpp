/*
 * Turns client calls into static calls on the plugin class by method name, and passes the plugin's
 * callback on to the shared event handling. The class is looked up once, on construction.
 */
#include "publisher/adnetwork/PyxSdkAndroid.h"

#include "publisher/adnetwork/AdPlugin.h"
#include "publisher/adnetwork/PyxLogger.h"

namespace Ostrel::PYX {

PyxSdkAndroid::BackgroundEventCallbackProxy::BackgroundEventCallbackProxy() : NativeProxy(AdPlugin::callbackName) {}

void PyxSdkAndroid::BackgroundEventCallbackProxy::Invoke(std::string_view method, const std::string& argument) {
    if (method == AdPlugin::callbackMethod) HandleEventBackgroundCallback(argument);
}

PyxSdkAndroid::PyxSdkAndroid() {
    // A std::exception from the lookup is logged, and PluginClass stays empty instead of the
    // constructor failing.
    PyxLogger::Guarded("", [this] { PluginClass = NativeBridge::Instance->FindClass(AdPlugin::className); });
}

void PyxSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call("setVerboseLogging", {enabled});
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

std::optional<std::string> PyxSdkAndroid::LogSdkDebugInfo() {
    const NativeValue report = Call("logSdkDebugInfo");
    const std::string* text = std::get_if<std::string>(&report);
    // A result that is not text gives nullopt.
    return text ? std::optional(*text) : std::nullopt;
}

NativeValue PyxSdkAndroid::Call(std::string_view method, std::initializer_list<NativeValue> arguments) {
    // The lock keeps the class alive until the call returns.
    const std::shared_ptr<const NativeClass> plugin = PluginClass.lock();
    return plugin ? plugin->CallStatic(method, arguments) : NativeValue{};
}

}  // namespace Ostrel::PYX
