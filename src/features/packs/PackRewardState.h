#pragma once

/// The numbers are saved.
enum class PackRewardState { locked, ready, taken };
