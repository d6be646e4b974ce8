#include "framework/data/DataCurrency.h"

#include "framework/data/SaveKeys.h"

void DataCurrency::ListKeys(SaveKeys& keys) {
    // Experience is spent one level at a time, so an absurd amount would stall the game.
    const auto expIsSane = [](const SavedArray<double>& amounts) { return amounts[GameCurrencyType::exp] <= 1e7; };
    keys(FIELD(currencies), Filled(16, 0.0).With(GameCurrencyType::energy, 45), Limits::signedAmount, expIsSane);
    keys(FIELD(energy_free_remain), 5);
    keys(FIELD(energy_gems_remain), 5);
}
