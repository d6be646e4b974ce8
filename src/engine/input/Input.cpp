/*
 * Turns input fed at any moment into a steady picture for each frame. Touch events wait in a queue
 * until `BeginFrame`, which first ages the touches it has and then applies events until one must
 * wait.
 */
#include "engine/input/Input.h"

#include <utility>

void Input::BeginFrame() {
    now = std::exchange(next, {});
    std::erase_if(current, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : current) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
    auto event = queued.begin();
    while (event != queued.end() && Apply(*event)) ++event;
    // Everything from the first refused event on stays, other fingers' too, so the order is kept.
    queued.erase(queued.begin(), event);
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(current, event.fingerId, &Touch::fingerId);
    if (touch == current.end()) {
        if (event.phase != TouchPhase::began) return true;
        current.push_back(event);
    } else {
        // A tap that begins and ends within one frame shows `began` now and `ended` in the next.
        if (touch->phase == TouchPhase::began || touch->lifted()) return false;
        if (touch->phase == TouchPhase::moved && event.lifted()) return false;
        if (event.phase == TouchPhase::began) return true;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase;
    }
    pointerPosition = event.position;
    return true;
}

void Input::CancelTouches() {
    // Pending events go first, so a queued `began` cannot follow the cancellation.
    queued.clear();
    for (const Touch& touch : current) FeedTouch(touch.fingerId, TouchPhase::canceled, touch.position);
}
