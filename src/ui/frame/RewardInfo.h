#pragma once

/// The heading of the reward popup.
enum class RewardInfo { reward, refund, stage_reward, task_reward };

enum class RewardStyle { reward_window, reward_tooltip };
