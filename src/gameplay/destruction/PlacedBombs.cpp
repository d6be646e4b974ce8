/*
 * Collects bombs for one surface and later drops those still under it, skipping references that
 * have gone empty.
 */
#include "gameplay/destruction/PlacedBombs.h"

#include "engine/scene/Node.h"
#include "gameplay/bombs/IBomb.h"

void PlacedBombs::Add(IBomb& bomb) {
    bombs.emplace_back(bomb);
}

void PlacedBombs::DropAll(const Node& surface) {
    for (IBomb* bomb : bombs) {
        if (bomb && bomb->BombObject().IsUnder(surface)) bomb->DropBomb();
    }
    bombs.clear();
}
