#pragma once

#include "engine/scene/Node.h"

/// A "+" of the currency bar, which leads to that currency's part of the shop.
class MenuCurrencyAddButton : public Component {
public:
    void AddButtonState(bool value) {
        if (node().active() != value) node().SetActive(value);
    }
};
