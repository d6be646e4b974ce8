#pragma once

/// The stops on the home path: a stage's first level, a further one, and its reward.
enum class ProgressType { stage, lvl, reward };
