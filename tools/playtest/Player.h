#pragma once

#include "playtest/Habits.h"
#include "playtest/LevelBot.h"

#include <functional>
#include <map>

class RectTransform;

/// Finds the way through the menus from wherever the game stands, and notes what is amiss. It acts only through
/// touches.
class Player {
public:
    struct Style {
        LevelBot::Aim aim = LevelBot::Aim::skilled;
        bool claims = true;  ///< False leaves every screen at once, unless a hint asks for something.
    };
    struct Notes {
        std::vector<std::string> stuck;     ///< Each dead end, after which the game needs a restart.
        std::set<std::string> faults;       ///< Hints that point at nothing, screens that are out of place.
        std::map<UnlockType, int> claimed;  ///< How often the player's belongings changed in each feature.
        std::map<std::string, int> visits;  ///< How often each screen came to the front.
    };

    Player(Driver& driver, Style style) : driver(driver), style(style) {}

    // Each of these returns false when it got stuck.

    /// Plays on, follows the hints and closes what opens, until the hub is at rest.
    bool GoHome();
    /// From the hub to the hub, through every feature whose badge is lit.
    bool FollowBadges();
    /// From the hub until a tap would throw.
    bool BeginLevel();

    const Notes& notes() const { return noted; }

private:
    using Goal = std::function<bool(const Sight&)>;

    bool Pursue(std::string_view what, const Goal& reached);
    /// Each of these returns false when it finds nothing to do.
    bool Act(const Sight& sight);
    bool FollowHint(const Sight& sight, RectTransform& target);
    bool FollowHabit(const Sight& sight, const Habit& habit);
    bool PlayLevel();
    /// Not one that has been tapped too often to no effect.
    bool Tap(const Sight::Seen& seen);

    void NoteChanges(const Sight& sight);
    void CheckScreens(std::string_view where, std::initializer_list<std::string_view> needed,
                      std::initializer_list<std::string_view> allowed);

    Driver& driver;
    Style style;
    Notes noted;
    std::string lastFront;
    std::optional<UnlockType> feature;  ///< The last one entered since the hub.
    std::vector<double> belongings;
    std::map<std::string, int> taps;  ///< By path, since the belongings last changed.
    int blindHints = 0;               ///< Looks in a row at a hand that points at no button.
};
