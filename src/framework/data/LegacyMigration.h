#pragma once

namespace Quillmere::DataSystem {

/// Copies the progress of the old single save into the save components, once. Runs at every start, after loading.
void MigrateLegacySave();

}  // namespace Quillmere::DataSystem
