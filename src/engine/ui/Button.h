#pragma once

#include "engine/ui/Control.h"

/// Calls `onClick` when it is tapped. It draws nothing.
class Button : public Control {
public:
    explicit Button(std::function<void()> onClick = {}) : onClick(std::move(onClick)) {}

    void OnTap(Vector2) override {
        // A copy, because a handler may replace itself.
        if (const auto handler = onClick; handler && interactable()) handler();
    }

    std::function<void()> onClick;
};
