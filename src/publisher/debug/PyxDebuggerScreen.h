#pragma once

#include "publisher/debug/CustomDebugger.h"

namespace Ostrel::PYX {

/// The ad library's state, and the switches for test ads and verbose logging.
class PyxDebuggerScreen : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "PYX Debugger"; }
    void SetupScreen(Screen& screen) override;

private:
    bool isTestAdsEnabled = false, isDebugModeEnabled = false;  ///< What the switches show.
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxDebuggerScreen;
