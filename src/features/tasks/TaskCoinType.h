#pragma once

/// The period whose chests a task point counts towards.
enum class TaskCoinType { daily, weekly };
