#pragma once

#include "publisher/debug/CustomDebugger.h"

namespace Ostrel::PYX {

/// The context-signals adapter's state and latest signals. It never shows the licence key.
class PyxContextSDKDebuggerScreen : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "ContextSDK Debugger"; }
    void SetupScreen(Screen& screen) override;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxContextSDKDebuggerScreen;
