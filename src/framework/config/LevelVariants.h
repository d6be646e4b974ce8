#pragma once

/// How bombs are thrown.
enum class LvlMode { basic, cannon, helicopter, rocket };

/// What is special about a level of the bonus type.
enum class BnsType { type_bonus_unlim_bombs, type_bonus_anomal_gravity, type_bonus_zero_gravity };
