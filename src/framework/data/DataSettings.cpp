/*
 * Lists the player's settings with their ranges.
 */
#include "framework/data/DataSettings.h"

#include "engine/locale/Localization.h"
#include "framework/data/SaveKeys.h"

void DataSettings::ListKeys(SaveKeys& keys) {
    keys(FIELD(quality), 0, Limits::Index(2));
    keys(FIELD(haptic), false);
    keys(FIELD(volume_sound), 0.75f, {0, 1});
    keys(FIELD(volume_ambient), 0.75f, {0, 1});
    keys(FIELD(sensitivity), 1, {0, 100});
    // Reads the current language while listing, so `Localization::Instance` must exist before this
    // runs.
    keys(FIELD(lang), Localization::Instance->currentLanguage());
}
