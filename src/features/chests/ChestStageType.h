#pragma once

/// The kinds of level chest.
enum class ChestStageType { gen, rare, epic };
