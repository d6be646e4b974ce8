#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// Values that nothing uses any more; the file is kept so that a save folder stays complete.
class DataDrop : public SaveComponent<DataDrop> {
public:
    static constexpr const char* _path = "dataDrop.es3";

    SavedArray<int> rare_drop_count;
    SavedArray<int> rare_drop_show_id;
    SavedArray<int> rare_drop_diff;
    bool weapon_taken = false;

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataDrop;
