/*
 * Turns the wheel to a slice chosen beforehand; the motion is only a show and decides nothing.
 * `SpinWheel` grants the prize, sets the start and end angles and enables the component, and
 * `OnFrame` then moves `lerp` from 0 to 1, with a tick for each change of the top slice. At the
 * end it disables itself, which is also what `IsSpin` reads, and asks for the reward popup.
 */
#include "features/fortune/MenuFortuneWheel.h"

#include "economy/artifacts/MenuArtifactsInfo.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "features/fortune/FortuneManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/random/RandomManager.h"

namespace {

constexpr float extraTurns = 720, stopSpread = 10;  ///< Degrees.
constexpr float slowDown = 1.25f;                   ///< Per second.
// The gap to the goal shrinks by a steady rate, from 1.002 to 0.002 at the stop. At 1.25 per
// second that takes about five seconds.
constexpr float lerpGoal = 1.002f;                  ///< A little past the end, or it would never get there.
constexpr float pitchChange = 0.1f;
// A cosine of 0.957 is about 17 degrees from the top. Slices are 36 degrees apart, so only one at
// a time is near enough to swell.
constexpr float swellFrom = 0.7f, topSwell = 0.05f, topCosine = 0.957f;
constexpr float scaleEase = 10;                        ///< Per second.
constexpr float pointerSwing = 22, pointerReturn = 8;  ///< Degrees, and per second.

}  // namespace

void MenuFortuneWheel::PrepareWheel() {
    for (int id = 0; id < sliceMaxCount; ++id) slices[id].PrepareSlice(id);
}

void MenuFortuneWheel::RefreshWheel() {
    for (MenuFortuneWheelSlice& slice : slices) {
        slice.RefreshState();
        slice.ResetScale();
    }
    // `curRotate` is kept, so the wheel rests where it last stopped.
    lerp = pointerKick = 0;
    Pose();
}

int MenuFortuneWheel::TopSlice() const {
    const auto top = std::ranges::max_element(
        slices, {}, [this](const MenuFortuneWheelSlice& slice) { return slice.GetSliceDir(curRotate); });
    return int(top - slices.begin());
}

void MenuFortuneWheel::SpinWheel() {
    AudioManager::Instance->Play(SndInterface::click_select);
    AudioManager::Instance->Play(SndInterface::fortune_spin);
    const int target = FortuneManager::Instance->GetFortuneTargetID();
    // Granted and saved before the turn, so leaving the game during the spin does not lose the
    // prize.
    FortuneManager::Instance->PrepareSliceRewards(target);
    // The angle falls from here to the target, so the wheel turns clockwise. A wheel resting at 75
    // starts at 795 and, for slice 3, ends near 108. The start is at least 720 and the end at most
    // 334, which leaves more than a full turn.
    curRotate = startRotate = Repeat(curRotate, 360) + extraTurns;
    // A spread of 10 stays within the 18 degrees of half a slice, so the pointer cannot stop on a
    // neighbour.
    tarRotate = sliceAngle * float(target) + RandomManager::GetRandom(RandomType::gameRandom, -stopSpread, stopSpread);
    lerp = 0;
    pitch = 1;
    for (MenuFortuneWheelSlice& slice : slices) slice.ResetScale();
    SetEnabled(true);
}

void MenuFortuneWheel::OnFrame() {
    // Read before the wheel moves, to compare with the slice on top afterwards. A frame that
    // passes several slices gives one tick.
    const int before = TopSlice();
    lerp = Lerp(lerp, lerpGoal, slowDown * Time::unscaledDeltaTime());
    curRotate = Lerp(startRotate, tarRotate, lerp);
    pointerKick = Lerp(pointerKick, 0.0f, pointerReturn * Time::unscaledDeltaTime());
    if (TopSlice() != before) PlayStep();
    Pose();
    if (lerp < 1) return;
    AudioManager::Instance->Play(SndInterface::fortune_done);
    // Disabled before the popup, because `Redraw` ignores refreshes while `IsSpin` holds.
    SetEnabled(false);
    FortuneManager::Instance->ShowSliceReward();
}

// The pitch climbs by 0.1 with each tick, and `SpinWheel` sets it back to 1.
void MenuFortuneWheel::PlayStep() {
    AudioManager::Instance->Play(SndInterface::fortune_step, pitch);
    pitch += pitchChange;
    pointerKick = 1;
    Platform::Instance->Pulse(Haptic::medium);
}

void MenuFortuneWheel::Pose() {
    node().SetLocalRotation(Euler({0, 0, curRotate}));
    pointer->SetLocalRotation(Euler({0, 0, pointerKick * pointerSwing}));
    for (MenuFortuneWheelSlice& slice : slices) {
        slice.RefreshRotation(curRotate);
        // Only for the last part of the spin, when the slices pass slowly enough for it to be
        // seen.
        if (lerp > swellFrom) slice.RefreshScale(curRotate);
    }
}

void MenuFortuneWheel::MenuFortuneWheelSlice::PrepareSlice(int id) {
    sliceID = id;
    // `rewardTransform` must be set by now: with null this call would grant the prize instead of
    // drawing it.
    FortuneManager::Instance->PrepareSliceRewards(id, rewardTransform);
    if (id == 0) MenuArtifactsInfo::MarkJustView(*rewardTransform);
    RefreshState();
}

void MenuFortuneWheel::MenuFortuneWheelSlice::RefreshRotation(float wheelAngle) const {
    holder->SetLocalRotation(Euler({0, 0, -wheelAngle}));
}

void MenuFortuneWheel::MenuFortuneWheelSlice::RefreshState() {
    taken = FortuneManager::GetSliceState(sliceID);
    imgMark->SetActive(taken);
}

void MenuFortuneWheel::MenuFortuneWheelSlice::ResetScale() {
    curScale = tarScale = 1;
    holder->SetLocalScale(1);
}

void MenuFortuneWheel::MenuFortuneWheelSlice::RefreshScale(float wheelAngle) {
    // `taken` is as old as the last `RefreshState`, so the slice being won in this spin still
    // swells, and gets its mark only at the next refresh.
    if (taken) return;
    tarScale = 1 + topSwell * InverseLerp(topCosine, 1, GetSliceDir(wheelAngle));
    // The clamp keeps a long frame from carrying the scale past its target.
    curScale += (tarScale - curScale) * std::clamp(scaleEase * Time::deltaTime(), 0.0f, 1.0f);
    holder->SetLocalScale(curScale);
}

// Slice 3 sits 108 degrees clockwise from the top, so a wheel angle of 108 gives a difference of 0
// and a cosine of 1.
float MenuFortuneWheel::MenuFortuneWheelSlice::GetSliceDir(float wheelAngle) const {
    return std::cos(glm::radians(wheelAngle - sliceAngle * float(sliceID)));
}
