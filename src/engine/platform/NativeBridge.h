#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>

/// An object through which a library calls back, from any thread.
class NativeProxy {
public:
    explicit NativeProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;

    virtual void Invoke(std::string_view method, const std::string& argument) = 0;

    const std::string interfaceName;
};

using NativeValue = std::variant<std::monostate, bool, std::string, std::shared_ptr<NativeProxy>>;

/// The static methods that a library offers under one class name.
struct NativeClass {
    using Arguments = std::span<const NativeValue>;

    /// Throws `std::runtime_error` when there is no such method.
    NativeValue CallStatic(std::string_view method, std::initializer_list<NativeValue> arguments = {}) const;

    std::map<std::string, std::function<NativeValue(Arguments)>, std::less<>> methods;
};

/// Reaches the libraries that a device may or may not have, by class name. Main thread only.
class NativeBridge : public System, public Service<NativeBridge> {
public:
    /// The class can be found for as long as the library keeps it alive.
    void Register(std::string name, std::weak_ptr<const NativeClass> type) {
        classes[std::move(name)] = std::move(type);
    }
    /// Throws `std::runtime_error` when no library offers it.
    std::weak_ptr<const NativeClass> FindClass(std::string_view name) const;

private:
    std::map<std::string, std::weak_ptr<const NativeClass>, std::less<>> classes;
};
