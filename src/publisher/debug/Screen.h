#pragma once

#include <functional>
#include <string>

namespace Ostrel {

/// The rows of one page of the debug menu.
class Screen {
public:
    virtual ~Screen() = default;

    /// A heading.
    virtual void Label(const std::string& text) = 0;
    virtual void Label(const std::string& text, const std::string& value) = 0;
    virtual void Button(const std::string& label, std::function<void()> action) = 0;
    virtual void Toggle(const std::string& label, bool value, std::function<void(bool)> onChange) = 0;
};

}  // namespace Ostrel

using Ostrel::Screen;
