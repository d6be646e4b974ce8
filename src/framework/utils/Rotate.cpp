/*
 * Turns the node each frame in proportion to the scaled frame time, whatever the frame rate.
 */
#include "framework/utils/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

void Rotate::OnFrame() {
    node().Rotate(eulerAngles * speed * Time::deltaTime());
}
