#pragma once

#include "engine/scene/Component.h"
#include "framework/data/IData.h"
#include "framework/data/SavedArray.h"
#include "framework/data/SavedRecord.h"

#include <string>

namespace Quillmere::DataSystem {

/// The part of a save component that does not depend on its class.
class SaveComponentBase : public Component, public IData, protected SavedRecord {
public:
    bool Save() override { return WriteFile(); }
    void Load() override;

protected:
    using SavedRecord::SavedRecord;

    /// The turn to adjust what an old file held.
    virtual void AfterLoad() {}
    void DestroyNode();
};

/// The owner of one save file. Callers change the fields of `T::data` directly and then call `Save`.
template <class T>
class SaveComponent : public SaveComponentBase {
public:
    static inline Ref<T> data;

    SaveComponent() : SaveComponentBase(T::_path) {}

    const char* path() const override { return T::_path; }

    void Initialize() override {
        if (!data) data = static_cast<T*>(this);
        if (data.get() != this) DestroyNode();
    }
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::SaveComponentBase;
