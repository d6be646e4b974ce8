#include "app/PreloaderScene.h"

#include "engine/scene/Node.h"
#include "framework/control/ControlManager.h"
#include "framework/events/EventsManager.h"

void BuildPreloaderScene(Node& scene) {
    scene.AddChild("EventsManager").Add<EventsManager>();
    scene.AddChild("ControlManager").Add<ControlManager>();
}
