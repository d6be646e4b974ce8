#pragma once

#include "publisher/services/StoredJson.h"

#include <functional>

namespace Ostrel::PYX {

/// One platform's road to the service that describes the device's context at given moments of an ad.
class IPyxContextSDK {
public:
    virtual ~IPyxContextSDK() = default;

    virtual void Initialize(const std::string& licenseKey, unsigned delay) = 0;
    /// `callback` may come on another thread, or never.
    virtual void GetSignals(std::string_view trigger, std::string_view adId,
                            std::function<void(OrderedJson)> callback) = 0;
    virtual OrderedJson GetLatestSignals() = 0;
};

/// This platform has no such service.
class PyxContextSDKUnsupportedPlatform : public IPyxContextSDK {
public:
    static constexpr bool IsInitialized = false;
    static constexpr const char* ContextSDKLicenseKey = "";
    static constexpr const char* ContextSDKVersion = "";

    void Initialize(const std::string&, unsigned) override {}
    void GetSignals(std::string_view, std::string_view, std::function<void(OrderedJson)>) override {}
    OrderedJson GetLatestSignals() override { return OrderedJson::object(); }
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::IPyxContextSDK;
