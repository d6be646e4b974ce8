#pragma once

class Node;
class RewardBundle;

/// What a completed stage pays. Stages count from 1, and each seeds its own draws, so the preview and the grant agree.
class ProgressRewards {
public:
    static double GetRewardCoins(int stage_number);
    static int getDesignCount(int lvl_number);
    static int GetEquipCount(int stage_num);

    /// Replaces the cards under `addTransform` with the stage's preview.
    static void AddProgressRewards(int stage_number, Node& addTransform);
    /// Opens the reward popup and hands over the artifact. Closing it pays the rest, and lets the path walk on.
    static void ShowProgressRewards(int stage_number);

private:
    static RewardBundle Contents(int stage_number);
    static void CallBackReward(const RewardBundle& rest);
};
