#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/IData.h"

namespace Quillmere::DataSystem {

/// The save owner: loads every save component below it when it is created.
class DataManager : public Component, public SingleInstance<DataManager> {
public:
    /// Adds the per-run state, the legacy record, the owner and all save components, in the order they need.
    static void Build(Node& parent);

    static void LoadAllData();
    /// False when any file could not be written. Never call it at quit: some sales charge first and grant when their
    /// popup closes, and the charge alone would be kept.
    static bool SaveAllData();

    void OnCreated() override;

private:
    std::vector<Ref<IData>> datas;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataManager;
