#pragma once

#include "framework/data/BombType.h"
#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The design points, which the player knows as blueprints.
class DataArmory : public SaveComponent<DataArmory> {
public:
    static constexpr const char* _path = "dataArmory.es3";

    SavedArray<double> designs;  ///< By `BombType`.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataArmory;
