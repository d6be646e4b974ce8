#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// How far each chance bag has been drawn. Written only when everything is saved.
class DataRandom : public SaveComponent<DataRandom> {
public:
    static constexpr const char* _path = "dataRandom.es3";

    SavedArray<int> chances_tried;  ///< By `ChanceType`.
    SavedArray<int> chances_seed;   ///< By `ChanceType`.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataRandom;
