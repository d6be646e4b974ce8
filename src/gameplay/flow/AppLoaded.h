#pragma once

#include "framework/events/EventsManager.h"

/// Announces that the main scene is running, which starts the preparation of the first level.
class AppLoaded : public Component {
    void OnStarted() override { EventsManager::Instance->TriggerEvent(EventName::PreloadFinished); }
};
