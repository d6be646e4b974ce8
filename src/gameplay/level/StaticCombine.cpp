/*
 * Passes its own node to the batcher, both as the only entry and as the root.
 */
#include "gameplay/level/StaticCombine.h"

#include "engine/render/StaticBatch.h"
#include "engine/scene/Node.h"

void StaticCombine::Bake() {
    Node* const self = &node();
    StaticBatch::Combine({&self, 1}, node());
}
