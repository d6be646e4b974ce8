#pragma once

#include "publisher/adnetwork/IPyxSdk.h"

namespace Ostrel::PYX {

/// What starting the ad library and hearing from it have in common on every platform.
class PyxSdkBase : public IPyxSdk {
public:
    /// Only the first call counts, even if it fails.
    void Initialize(PyxSdkInitializationMode initializationMode) override;

    /// On the ad library's thread. Never throws.
    static void HandleEventBackgroundCallback(std::string_view propsStr);
    static void ApplyPreferences();

protected:
    virtual void InitializeSdk() = 0;

private:
    bool isInitialized = false;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxSdkBase;
