#pragma once

namespace Quillmere::DataSystem {

/// Only `Gen`, the main progression, and `Bonus` are ever played.
enum class GameMode { Gen, Trials, Bonus, Escape };

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::GameMode;
