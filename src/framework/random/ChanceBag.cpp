#include "framework/random/ChanceBag.h"

ChanceBag::ChanceBag(float percent, int seed) : stream(seed) {
    if (!(percent > 0)) return;
    outcomes.resize(percent >= 1 ? 100 : size_t(100 / std::max(percent, smallestPercent)));
    trueCount = int(std::clamp(percent, 1.0f, 100.0f));
    Fill();
}

int ChanceBag::Renew() {
    const int seed = int(stream.Between(0, 1'000'000));
    Fill();
    return seed;
}

void ChanceBag::Fill() {
    outcomes.assign(outcomes.size(), false);
    const int interval = (length() + trueCount - 1) / trueCount;
    int left = trueCount;
    for (int i = interval - 1; i < length() && left > 0; i += interval, --left) outcomes[i] = true;
    while (left > 0) {
        const int position = std::min(int(stream.Between(0, float(length()))), length() - 1);
        if (!outcomes[position]) --left;
        outcomes[position] = true;
    }
}
