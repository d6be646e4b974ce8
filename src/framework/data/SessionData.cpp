#include "framework/data/SessionData.h"

#include "engine/storage/Preferences.h"

void SessionData::OnCreated() {
    if (Preferences::Instance->GetInt("DataReset") < 0) Preferences::Instance->SetInt("DataReset", 0);
}
