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
constexpr float lerpGoal = 1.002f;                  ///< A little past the end, or it would never get there.
constexpr float pitchChange = 0.1f;
constexpr float swellFrom = 0.7f, topSwell = 0.05f, topCosine = 0.957f;
constexpr float pointerSwing = 22, pointerReturn = 8;  ///< Degrees, and per second.

}  // namespace

void MenuFortuneWheel::PrepareWheel() {
    for (int id = 0; id < sliceMaxCount; ++id) {
        FortuneManager::Instance->PrepareSliceRewards(id, slices[id].rewardTransform);
        if (id == 0) MenuArtifactsInfo::MarkJustView(*slices[id].rewardTransform);
    }
}

void MenuFortuneWheel::RefreshWheel() {
    for (int id = 0; id < sliceMaxCount; ++id) {
        MenuFortuneWheelSlice& slice = slices[id];
        slice.taken = FortuneManager::GetSliceState(id);
        slice.imgMark->SetActive(slice.taken);
    }
    lerp = pointerKick = 0;
    Pose();
}

int MenuFortuneWheel::TopSlice() const {
    return int(Repeat(curRotate + sliceAngle / 2, 360) / sliceAngle) % sliceMaxCount;
}

void MenuFortuneWheel::SpinWheel() {
    AudioManager::Instance->Play(SndInterface::click_select);
    AudioManager::Instance->Play(SndInterface::fortune_spin);
    const int target = FortuneManager::Instance->GetFortuneTargetID();
    FortuneManager::Instance->PrepareSliceRewards(target);
    curRotate = startRotate = Repeat(curRotate, 360) + extraTurns;
    tarRotate = sliceAngle * float(target) + RandomManager::GetRandom(RandomType::gameRandom, -stopSpread, stopSpread);
    lerp = 0;
    pitch = 1;
    SetEnabled(true);
}

void MenuFortuneWheel::OnFrame() {
    const int before = TopSlice();
    lerp = Lerp(lerp, lerpGoal, slowDown * Time::unscaledDeltaTime());
    curRotate = Lerp(startRotate, tarRotate, lerp);
    pointerKick = Lerp(pointerKick, 0.0f, pointerReturn * Time::unscaledDeltaTime());
    if (TopSlice() != before) PlayStep();
    Pose();
    if (lerp < 1) return;
    AudioManager::Instance->Play(SndInterface::fortune_done);
    SetEnabled(false);
    FortuneManager::Instance->ShowSliceReward();
}

void MenuFortuneWheel::PlayStep() {
    AudioManager::Instance->Play(SndInterface::fortune_step, pitch);
    pitch += pitchChange;
    pointerKick = 1;
    Platform::Instance->Pulse(Haptic::medium);
}

void MenuFortuneWheel::Pose() {
    node().SetLocalRotation(Euler({0, 0, curRotate}));
    pointer->SetLocalRotation(Euler({0, 0, pointerKick * pointerSwing}));
    for (int id = 0; id < sliceMaxCount; ++id) {
        const float up = std::cos(glm::radians(curRotate - sliceAngle * float(id)));
        const float swell = lerp > swellFrom && !slices[id].taken ? InverseLerp(topCosine, 1, up) : 0;
        slices[id].holder->SetLocalRotation(Euler({0, 0, -curRotate}));
        slices[id].holder->SetLocalScale(1 + topSwell * swell);
    }
}
