#pragma once

#include "engine/platform/Platform.h"
#include "engine/ui/Interface.h"
#include "playtest/Driver.h"
#include "ui/kit/Kit.h"

#include <gtest/gtest.h>

/// An empty canvas in a window of 540x960, so that a pixel is two units.
struct InterfaceFixture : testing::Test {
    static Widget NewCanvas(std::string name, int order) {
        return Widget(Canvas::AddTo(Node::Create(std::move(name)), order).node());
    }
    static Vector2 At(Widget widget) { return widget.rect().worldRect().center(); }
    /// Left, bottom, right and top on the screen, in whole pixels.
    static std::array<long, 4> Pixels(Widget widget) {
        const auto [min, max] = widget.rect().worldRect();
        return {std::lround(min.x), std::lround(min.y), std::lround(max.x), std::lround(max.y)};
    }
    /// An action that appends to `heard`.
    Widget::Action Note(std::string word) {
        return [this, word] { heard += word; };
    }

    Driver driver{{.start = DriverOptions::Start::emptyScene}};
    Widget root = NewCanvas("Root", 0);
    std::string heard;
};
