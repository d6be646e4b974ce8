#pragma once

#include "engine/ui/InterfaceSurvey.h"

#include <set>

/// The interface as a player sees it at one moment. A screen goes by the name of its canvas.
class Sight {
public:
    struct Seen : InterfaceSurvey::ShownButton {
        std::string screen;
    };

    Sight();

    /// Back to front; only those of screens that take taps.
    const std::vector<Seen>& buttons() const { return seen; }
    /// The foremost screen with a button in reach, not counting the bars around it; empty if there is none.
    const std::string& front() const { return foremost; }
    /// The foremost usable button that `pattern` matches and that is in reach, or null.
    const Seen* Find(std::string_view pattern) const;

    /// The game's menus that are open, and the publisher's.
    static std::set<std::string> OpenScreens();
    static bool HasBadge(Button& button);

private:
    std::vector<Seen> seen;
    std::string foremost;
};
