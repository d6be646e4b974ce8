#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/LogRecorder.h"
#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

/// An engine on a fresh data folder, with nothing of the game but its saves. They are not loaded until `Boot`.
class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() { RestartEngine(); }

    void RestartEngine() {
        engine.reset();
        engine.emplace(EngineOptions{.dataDir = folder.path(), .syncToDisk = false});
    }

    void Boot() {
        RestartEngine();
        DataManager::Build(Node::Create("Data"));
    }

    bool Exists(const std::string& name) const { return exists(folder.path() / name); }
    /// Writes a sound save file that holds `json`.
    static void Store(const std::string& name, std::string_view json) { SaveFile::Store(name, Json::parse(json)); }

    TempFolder folder;
    LogRecorder log;
    std::optional<Engine> engine;
};
