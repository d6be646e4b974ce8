#pragma once

#include "engine/scene/Component.h"

/// A menu that is built for one showing: it comes in when it is created, and destroys its node once it has gone out.
class PassingMenu : public Component {
public:
    /// Only the first call counts.
    void Close();
    bool closing() const { return isClosing; }

    std::function<void()> onClosed;

    void OnStarted() override;

private:
    Routine Leave();

    bool isClosing = false;
};
