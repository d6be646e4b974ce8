#pragma once

class btCollisionDispatcher;

namespace Simulation {

/// Makes `dispatcher` find every corner of a fixture that touches the ground in one go. Bullet's own algorithm finds
/// one corner a step, so a block that lands flat would rock and sink before it came to rest.
void UseGroundAlgorithm(btCollisionDispatcher& dispatcher);

}  // namespace Simulation
