/*
 * Composes the level label from saved progress: four finished stages and two won levels give "5.2"
 * after the word.
 */
#include "ui/frame/LocConstants.h"

#include "framework/data/DataProgress.h"

#include <fmt/format.h>

std::string LocConstants::StageLabel() {
    const DataProgress& progress = *DataProgress::data;
    const int won = progress.world_lvls_done;
    return fmt::format("{}: {}{}", Word("Level"), progress.stage_total_done + 1,
                       won > 0 ? fmt::format(".{}", won) : "");
}
