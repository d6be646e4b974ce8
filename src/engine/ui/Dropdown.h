#pragma once

#include "engine/ui/Button.h"

class Label;

/// A button that shows one of several options and opens a list of them all.
class Dropdown : public Button {
public:
    const std::vector<std::string>& options() const { return entries; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return chosen; }
    /// Does not call `onChanged`.
    void SetValue(int index);
    /// The player's choice: closes the list, and calls `onChanged` if it is a new one.
    void Choose(int index);
    bool isOpen() const { return sheet; }

    void OnTap(Vector2) override;
    void OnKeys() override;
    void OnFocusLost() override;
    bool KeepsFocus(const Node& pressed) const override { return sheet && pressed.IsUnder(*sheet); }

    std::function<void(int)> onChanged;
    Ref<Label> caption;
    /// Fills the open list with buttons that call `Choose`, and sets its height. It comes as wide as the dropdown.
    std::function<void(RectTransform& list)> fillList;

private:
    void OnDisabled() override { OnFocusLost(); }

    std::vector<std::string> entries;
    int chosen = 0;
    Ref<Node> sheet;  ///< Covers the canvas while the list is open.
};
