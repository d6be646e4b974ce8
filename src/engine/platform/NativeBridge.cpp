/*
 * Looks up classes and their static methods by name, and throws when a name is unknown.
 */
#include "engine/platform/NativeBridge.h"

#include <stdexcept>

#include <fmt/format.h>

NativeValue NativeClass::CallStatic(std::string_view method, std::initializer_list<NativeValue> arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end()) throw std::runtime_error(fmt::format("No such method: {}", method));
    return found->second(arguments);
}

std::weak_ptr<const NativeClass> NativeBridge::FindClass(std::string_view name) const {
    const auto found = classes.find(name);
    // An entry outlives its class, since the map holds only weak pointers; an expired one counts
    // as missing.
    if (found == classes.end() || found->second.expired())
        throw std::runtime_error(fmt::format("No such class: {}", name));
    return found->second;
}
