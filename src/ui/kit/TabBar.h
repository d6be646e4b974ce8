#pragma once

#include "ui/kit/PushButton.h"

/// Buttons side by side in a well, one of them raised.
class TabBar : public Component {
public:
    int selected() const { return current; }
    /// Only changes the look.
    void Select(int index);

    std::vector<Ref<PushButton>> tabs;

private:
    int current = 0;
};
