#pragma once

#include "engine/scene/Component.h"
#include "framework/data/DataFortune.h"

class Widget;

/// The turning disc with its ten prize cards. Angles are degrees anticlockwise; slice 0 is at the top at 0.
class MenuFortuneWheel : public Component {
public:
    static constexpr int sliceMaxCount = DataFortune::sliceCount;
    static constexpr float sliceAngle = 360.0f / sliceMaxCount;

    /// Adds the whole wheel, with its stand and pointer.
    static MenuFortuneWheel& Build(Widget area);

    /// Lays out today's prizes. Only on opening: a new day under the open screen leaves the prizes on show.
    void PrepareWheel();
    /// Marks those that were won.
    void RefreshWheel();
    /// Grants the prize as it starts, and shows it when it stops.
    void SpinWheel();
    bool IsSpin() const { return enabled(); }
    /// The slice under the pointer.
    int TopSlice() const;

private:
    /// Angles are those of the whole wheel, in degrees.
    struct MenuFortuneWheelSlice {
        void PrepareSlice(int id);
        /// Keeps the card and its mark upright whatever the wheel's angle.
        void RefreshRotation(float wheelAngle) const;
        void RefreshState();
        void ResetScale();
        /// Eases towards a little larger while the slice passes the top; a won slice stays as it is.
        void RefreshScale(float wheelAngle);
        /// 1 at the top, -1 at the bottom.
        float GetSliceDir(float wheelAngle) const;

        int sliceID = 0;
        Ref<Node> holder;  ///< Rides round with the disc, and stays upright.
        Ref<Node> rewardTransform, imgMark;
        bool taken = false;
        float curScale = 1, tarScale = 1;
    };

    void OnCreated() override { SetEnabled(false); }
    void OnFrame() override;
    void Pose();
    void PlayStep();

    std::array<MenuFortuneWheelSlice, sliceMaxCount> slices;
    Ref<Node> pointer;
    float curRotate = 0, startRotate = 0, tarRotate = 0;
    float lerp = 0;
    float pitch = 1;
    float pointerKick = 0;  ///< 1 at a tick, dying away.
};
