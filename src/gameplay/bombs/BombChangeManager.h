#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// Now and then puts the ring below its node somewhere in front of the camera.
class BombChangeManager : public Component, public SingleInstance<BombChangeManager> {
public:
    void StartChanger() { isStopped = false; }
    /// Asks for a ring a few seconds from now, in place of one that was asked for earlier.
    void ActivateChanger();
    void StopChanger();
    void ShowChanger();

private:
    bool isStopped = true;
};
