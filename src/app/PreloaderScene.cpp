/*
 * Creates the event and control services first, so that both exist by the time AppPreloader is
 * built with the game's version.
 */
#include "app/PreloaderScene.h"

#include "app/Version.h"
#include "engine/scene/Node.h"
#include "framework/control/ControlManager.h"
#include "framework/events/EventsManager.h"
#include "gameplay/flow/AppPreloader.h"

void BuildPreloaderScene(Node& scene) {
    scene.AddChild("EventsManager").Add<EventsManager>();
    scene.AddChild("ControlManager").Add<ControlManager>();
    scene.AddChild("AppPreloader").Add<AppPreloader>(gameVersion).Build();
}
