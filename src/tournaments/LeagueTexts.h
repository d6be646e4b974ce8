#pragma once

#include "engine/draw/Sprite.h"
#include "framework/time/DateTime.h"

#include <string>

/// What several of the league's screens show alike.
namespace LeagueTexts {

std::string Name(int league);
Sprite Badge(int league);
/// In the current language.
std::string Date(DateTime date);
/// The last day of the current season.
std::string SeasonEnd();
/// The device's time zone in whole hours, as "UTC+2".
std::string UtcOffset();

}  // namespace LeagueTexts
