#include "app/PreloaderScene.h"

#include "engine/scene/Node.h"
#include "framework/events/EventsManager.h"

void BuildPreloaderScene(Node& scene) {
    scene.AddChild("EventsManager").Add<EventsManager>();
}
