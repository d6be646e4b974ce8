#pragma once

/// How far a task, a milestone or a league reward has come.
enum class TaskState { active, ready, taken };
