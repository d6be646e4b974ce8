/*
 * Fills a bag once from its seed and again on each `Renew`, with the stream running on between
 * fills.
 */
#include "framework/random/ChanceBag.h"

ChanceBag::ChanceBag(float percent, int seed) : stream(seed) {
    if (!(percent > 0)) return;
    outcomes.resize(percent >= 1 ? 100 : size_t(100 / std::max(percent, smallestPercent)));
    trueCount = int(std::clamp(percent, 1.0f, 100.0f));
    CalculateChance();
}

int ChanceBag::Renew() {
    const int seed = int(GetChanceRandom(0, 1'000'000));
    CalculateChance();
    return seed;
}

void ChanceBag::CalculateChance() {
    outcomes.assign(outcomes.size(), false);
    // Rounded up: 30 trues in 100 give an interval of 4, so positions 3, 7 and on to 99 take 25
    // and the other 5 fall at random.
    const int interval = (length() + trueCount - 1) / trueCount;
    int left = trueCount;
    for (int i = interval - 1; i < length() && left > 0; i += interval, --left) outcomes[i] = true;
    while (left > 0) {
        const int position = std::min(int(GetChanceRandom(0, float(length()))), length() - 1);
        if (!outcomes[position]) --left;
        outcomes[position] = true;
    }
}
