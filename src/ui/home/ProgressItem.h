#pragma once

#include "engine/scene/Component.h"
#include "gameplay/progress/ProgressType.h"

#include <string>

class Label;
class Panel;
class RectTransform;
class Widget;

enum class ProgressState { done, active, next };

/// One stop on the home path: a level, or the reward at the end of a stage.
class ProgressItem : public Component {
public:
    /// Appends one to `path`. It fades out towards the ends of `viewport`.
    static ProgressItem& Build(Widget path, RectTransform& viewport, ProgressType type);

    /// `stage_number` counts from 0.
    void PrepareProgress(int stage_number, int lvlNumber, ProgressType type);
    void SetProgressState(ProgressState state);
    /// Deals the preview cards of a reward that is still ahead.
    void AddRewards();
    void RevertRewards();

    /// Counts from 1.
    int StageNumber() const { return stageNumber; }
    ProgressType MyType() const { return myType; }
    ProgressState MyState() const { return myState; }
    /// How far below the top of the path its middle is.
    float depth() const;

private:
    void BuildLevel(Widget item);
    void BuildReward(Widget item);
    void ShowState();

    int stageNumber = 0;
    ProgressType myType = ProgressType::stage;
    ProgressState myState = ProgressState::next;
    std::string progressCount;
    Ref<Panel> img_back;
    Ref<Label> text_progress;
    Ref<Node> img_icon, objLock, objRing, objCards, rewardTransform;
};
