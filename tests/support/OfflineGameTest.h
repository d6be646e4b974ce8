#pragma once

#include "engine/storage/SaveFile.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

/// The whole game on a fresh save, without network time, so that no day rolls over unless the test says so.
class OfflineGameTest : public testing::Test {
protected:
    Driver driver{{.networkTime = false}};
};
