/*
 * Lists the artifact keys; the four equip slots start at -1, which `ArtifactItem::empty()` reads
 * as empty.
 */
#include "framework/data/DataArtifacts.h"

#include "framework/data/SaveKeys.h"

void DataArtifacts::ListKeys(SaveKeys& keys) {
    keys(FIELD(equipped_info), Filled(4, ArtifactItem{-1, -1, 0}), Limits::indexOrNone);
    keys(FIELD(artifacts_count), Filled(enumCount<ArtifactState>, Filled(10, 0)));
    keys(FIELD(used_artifacts), {});
}
