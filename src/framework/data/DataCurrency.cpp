#include "framework/data/DataCurrency.h"

#include "framework/data/SaveKeys.h"
#include "framework/utils/NumberCalculator.h"

void DataCurrency::ListKeys(SaveKeys& keys) {
    // Experience turns into levels at the next visit home, so what is held stays below one level's need and one
    // reward; more would pay dozens of levels, and as many claims of the level tasks, at once.
    constexpr double mostExpHeld = 100 * NumberCalculator::UserExpPerLvl();
    const auto expIsSane = [](const SavedArray<double>& amounts) {
        return amounts[GameCurrencyType::exp] <= mostExpHeld;
    };
    keys(FIELD(currencies), Filled(16, 0.0).With(GameCurrencyType::energy, 45), Limits::signedAmount, expIsSane);
    keys(FIELD(energy_free_remain), 5);
    keys(FIELD(energy_gems_remain), 5);
}
