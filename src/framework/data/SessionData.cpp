/*
 * Switches DeleteData on if the scene settings ask for it, and raises a negative "DataReset"
 * preference to 0.
 */
#include "framework/data/SessionData.h"

#include "engine/storage/Preferences.h"
#include "framework/config/SceneSettings.h"

void SessionData::OnCreated() {
    if (SceneSettings::current().DeleteData) DeleteData = true;
    if (Preferences::Instance->GetInt("DataReset") < 0) Preferences::Instance->SetInt("DataReset", 0);
}
