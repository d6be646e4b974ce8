#pragma once

#include "publisher/debug/Screen.h"

namespace Ostrel {

/// One page of the debug menu.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    /// Whether its rows are built anew each time it is shown.
    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const { return 0; }
    virtual void SetupScreen(Screen& screen) = 0;

protected:
    static std::string YesNo(bool value) { return value ? "Yes" : "No"; }
};

}  // namespace Ostrel

using Ostrel::CustomDebugger;
