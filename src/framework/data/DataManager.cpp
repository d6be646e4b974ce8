/*
 * Builds the nodes that hold the game's data, then loads each save component and runs the
 * migration on the result. `Build` sets the order, `OnCreated` collects the components once, and
 * loading and saving both walk that one list.
 */
#include "framework/data/DataManager.h"

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/data/LegacyMigration.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "gameplay/level/GameData.h"

namespace {

// The comma fold runs from left to right, so the child nodes stand in the order of the type list,
// each named after its file.
template <class... Components>
void AddEach(Node& owner) {
    (owner.AddChild(Components::_path).template Add<Components>(), ...);
}

}  // namespace

void DataManager::Build(Node& parent) {
    const BuildScope scope;
    // Comes first because `OnCreated` and `LoadAllData` write to `SessionData::data`.
    parent.AddChild("SessionData").Add<SessionData>();
    parent.AddChild("GameData").Add<GameData>();
    Node& owner = parent.AddChild("DataManager");
    owner.Add<DataManager>();
    AddEach<DataAds, DataArmory, DataArtifacts, DataBombs, DataBonusLevels, DataChestStages, DataCurrency,
            DataDifficulty, DataDrop, DataFortune, DataGame, DataOffers, DataProgress, DataRandom, DataRewards,
            DataSettings, DataShop, DataStat, DataTasks, DataTime, DataTournaments, DataUser>(owner);
}

void DataManager::OnCreated() {
    SessionData::data->first_launch = !Preferences::Instance->HasKey("first_launch");
    // Stored at once, so the next run finds the key and counts as a later launch.
    if (SessionData::data->first_launch) Preferences::Instance->SetInt("first_launch", 1);

    for (IData* component : node().GetAllInChildren<IData>()) datas.emplace_back(component);
    LoadAllData();
    MigrateLegacySave();
}

void DataManager::LoadAllData() {
    for (const Ref<IData>& component : Instance->datas) {
        if (component) component->Initialize();
        // Tested again because `Initialize` has run in between.
        if (component) component->Load();
    }
    SessionData::data->DeleteData = false;
}

bool DataManager::SaveAllData() {
    bool allSaved = true;
    for (const Ref<IData>& component : Instance->datas) {
        // A failed file is noted and the loop goes on, so the remaining components are still
        // written.
        if (component && !component->Save()) allSaved = false;
    }
    return allSaved;
}
