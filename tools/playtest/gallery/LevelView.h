#pragma once

#include "playtest/Gallery.h"

/// Starts a game in which any level can be shown, with no hints over it.
Driver& LaunchForLevels(Gallery& gallery, const std::function<void(DriverOptions&)>& adjust = {});
/// A level before its first throw, in plain daylight.
void ShowLevel(Driver& driver, int world, int number);
