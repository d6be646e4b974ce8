/*
 * Draws numbers from the stream of the given type, and outcomes from bags whose position and seed
 * live in `DataRandom`. `InitChance` has to run before `GetChance`, since a bag that was not built
 * is empty and gives false.
 */
#include "framework/random/RandomManager.h"

#include "framework/data/DataRandom.h"

float RandomManager::GetRandom(RandomType rndType, float minimum, float maximum) {
    return stream(rndType).Between(minimum, maximum);
}

double RandomManager::GetRandom(RandomType rndType, double minimum, double maximum) {
    return (maximum - minimum) * stream(rndType).Next() + minimum;
}

int RandomManager::GetRandom(RandomType rndType, int minimum, int maximum) {
    const int drawn = int(GetRandom(rndType, double(minimum), double(maximum)));
    // Below zero, cutting the fraction off rounds up, and could reach the maximum.
    return minimum < maximum ? std::min(drawn, maximum - 1) : drawn;
}

void RandomManager::InitChance(ChanceType chnType, float chance_percent) {
    ChanceBag& chance = bag(chnType);
    chance = ChanceBag(chance_percent, DataRandom::data->chances_seed[chnType]);
    int& position = DataRandom::data->chances_tried[chnType];
    // A changed percentage can shorten the bag: position 150 fits the 200 outcomes of 0.5 percent
    // but not the 100 of 30 percent.
    if (chance.length() > 0 && position >= chance.length()) position = 0;
}

bool RandomManager::GetChance(ChanceType chnType) {
    ChanceBag& chance = bag(chnType);
    if (chance.length() == 0) return false;
    int& position = DataRandom::data->chances_tried[chnType];
    const bool outcome = chance.At(position);
    if (++position >= chance.length()) {
        position = 0;
        // The last outcome was read above, before this refill replaces it.
        DataRandom::data->chances_seed[chnType] = chance.Renew();
    }
    return outcome;
}
