#pragma once

class btCollisionDispatcher;

namespace Simulation {

/// Finds the same contacts between two hulls as Bullet would, but starts from the direction that parted them in the
/// last step. Most pairs in a cloud of debris are then dismissed by one look at each hull.
void UseHullAlgorithm(btCollisionDispatcher& dispatcher);

}  // namespace Simulation
