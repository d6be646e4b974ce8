#pragma once

#include "ui/kit/Widget.h"

/// The picture at the top of both patrol popups: the truck on its round, with the town sliding by at `speed` units a
/// second.
Widget AddPatrolScene(Widget column, float speed);
