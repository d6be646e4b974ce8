#pragma once

#include "engine/locale/Localization.h"

/// The short words of countdowns and level labels, always in the current language. Reading one copies nothing.
class LocConstants {
public:
    /// The word in "Day 3".
    static const std::string& Days() { return Word("day"); }
    // The units of a clock.
    static const std::string& Day() { return Word("time_day"); }
    static const std::string& Hour() { return Word("time_hour"); }
    static const std::string& Min() { return Word("time_min"); }
    static const std::string& Sec() { return Word("time_sec"); }

    static const std::string& Free() { return Word("Free"); }
    /// Stands in for a countdown while there is no network time.
    static const std::string& Offline() { return Word("time_offline"); }
    static const std::string& UserLvl() { return Word("menu_user_lvl"); }
    static const std::string& MenuLvl() { return Word("menu_lvl"); }
    /// The saved stage and the levels won in it, "Level: 5.2", or "Level: 5" before its first win.
    static std::string StageLabel();

private:
    static const std::string& Word(std::string_view term) { return Localization::Instance->Translate(term); }
};
