/*
 * Declares the saved amounts of the wallet; the zeros below hold until `ListKeys` supplies the
 * starting values, such as 45 energy and 5 for each remainder.
 */
#pragma once

#include "framework/data/GameCurrencyType.h"
#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The wallet's amounts.
class DataCurrency : public SaveComponent<DataCurrency> {
public:
    static constexpr const char* _path = "dataCurrency.es3";

    SavedArray<double> currencies;  ///< By `GameCurrencyType`.
    int energy_free_remain = 0;
    int energy_gems_remain = 0;

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataCurrency;
