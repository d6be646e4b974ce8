/*
 * Puts one randomly chosen decoration on its node if a holiday flag is set, at a random scale from
 * 1 to 2.
 */
#include "gameplay/level/SeasonObject.h"

#include "economy/skins/SkinsManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "gameplay/level/GameData.h"

void SeasonObject::Prepare() {
    const GameData& game = *GameData::data;
    if (!game.GoHall && !game.GoChris) return;
    // With both flags set, the `obj_hall` decorations win.
    const auto& choices = game.GoHall ? SkinsManager::Instance->obj_hall : SkinsManager::Instance->obj_chris;
    Random& random = Random::global();
    Node& decoration = Instantiate(*choices.at(random.Range(0, int(choices.size()))), &node());
    decoration.SetLocalScale(random.Range(1.0f, 2.0f));
}
