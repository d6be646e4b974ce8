#pragma once

#include "publisher/debug/CustomDebugger.h"
#include "ui/publisher/PassingMenu.h"

#include <memory>
#include <span>
#include <vector>

/// A tab for each of the publisher's debug screens.
class DebugMenu : public PassingMenu {
public:
    /// `debuggers` must outlive it.
    void Build(std::span<const std::unique_ptr<CustomDebugger>> debuggers);

private:
    void SelectPage(int index);

    std::span<const std::unique_ptr<CustomDebugger>> debuggers;
    Ref<Node> list;
    std::vector<Ref<Node>> pages;  ///< Null until first shown.
};
