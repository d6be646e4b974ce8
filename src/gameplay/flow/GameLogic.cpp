/*
 * Runs one level from its preparation to its end. PrepareGame clears the flags and sets the total
 * health, StartGame brings up camera, input and menus, and ApplyDamage then counts the damage
 * until the health is used up. That leads through ShowFinishIt, FinishIt and FinishItResults to
 * LevelFinishGo. Running out of bombs leads to the offer of a second chance instead, from which
 * ReviveGame resumes play. GameEnded closes the level, and `isEnded` makes it do so once per
 * preparation.
 */
#include "gameplay/flow/GameLogic.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControlManagerGame.h"
#include "framework/control/InputType.h"
#include "framework/data/DataManager.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/BombChangeManager.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/bombs/FinishExplosion.h"
#include "gameplay/bombs/WindLogic.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/StaticValues.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/CameraManager.h"
#include "gameplay/view/HandsLogic.h"
#include "ui/level/MenuFinished.h"
#include "ui/level/MenuGame.h"
#include "ui/level/MenuGameHealth.h"
#include "ui/level/MenuHelpIngame.h"
#include "ui/level/MenuSecondChance.h"

namespace {

constexpr float offerShown = -99'999;  ///< Keeps the quiet countdown from running out a second time.

constexpr std::pair<ChanceType, ArtifactFamily> artifactChances[] = {
    {ChanceType::chance_2x_damage, ArtifactFamily::double_damage},
    {ChanceType::chance_2x_count, ArtifactFamily::double_count},
    {ChanceType::chance_2x_radius, ArtifactFamily::double_radius}};

InputType InputFor(LvlMode mode) {
    // The array follows the order of LvlMode, so a new mode needs its entry here; `at` throws for
    // one beyond the last.
    return std::array{InputType::generic, InputType::cannon, InputType::helicopter, InputType::rocket}.at(int(mode));
}

bool RidesVehicle() {
    return GameData::data->LevelMode == LvlMode::cannon || GameData::data->LevelMode == LvlMode::helicopter;
}

/// The span over which damage numbers grow from small and white to large and red.
void NoteAttackRange() {
    auto stacks = BombManager::Instance->GameBombs();
    if (stacks.size() > 1) stacks = stacks.first(stacks.size() - 1);  // The last is the barrels'.
    const auto attack = [](const BombInfo& stack) { return NumberCalculator::GetBombAttack(stack.bombType, -1); };
    const auto [weakest, strongest] = std::ranges::minmax(stacks, {}, attack);
    // With a weakest attack of 20 and a strongest of 100 the range is 7 to 75, so ordinary hits
    // already reach both ends.
    SessionData::data->PlayerAttackEffectMin = attack(weakest) * 0.35;
    SessionData::data->PlayerAttackEffectMax = attack(strongest) * 0.75;
}

}  // namespace

void GameLogic::PrepareGame() {
    isNoBombs = isFinishIt = isEnded = false;
    ArtifactsManager::RefreshAllSkills();
    SessionData& session = *SessionData::data;
    session.DamageReceived = 0;
    session.InGame = true;
    session.TotalHealth = LevelManager::Instance->CurLvlInfo()->BuildingHealth();
    for (const auto& [chance, family] : artifactChances) {
        // The skill value is a share and the chance a percentage, so 0.15 becomes 15.
        RandomManager::InitChance(chance, ArtifactsManager::GetArtifactSkillTotalEquippedValue(family) * 100);
    }
}

void GameLogic::StartGame() {
    checkConnection = true;
    // Starting at the full delay makes the first OnFrame look at the time sync at once.
    connectionTimer = connectionDelay;
    CameraManager::Instance->UpdateCameraResolution();
    ArtifactsManager::DeductEquippedArtifacts();
    MenuCurrency::Instance->HideMenu();
    lowPassInitState = false;
    AmbientManager::Instance->LowPass(false);
    AmbientManager::Instance->Play(AmbientType::game, -1);
    SnapCamera();

    SessionData& session = *SessionData::data;
    session.StageRewards.Fill(0);
    session.GameRedBarrelsUsed = session.GameRedBarrelsRVUsed = 0;
    session.GameCanceled = false;
    MenuSecondChance::Instance->PrepareRevives();
    // Saves after the artifacts are deducted and the stage's rewards cleared, so that the save
    // holds both.
    DataManager::SaveAllData();
    AnalyticManager::SetActivePlacement(PlacementType::GamePlay);

    RefreshIngameInputID();
    ControlManager::Instance->PauseInput(0.75f);
    MenuGame::Instance->ShowMenu();
    HandsLogic::Instance->PrepareHands();
    BombManager::Instance->SelectBombID(0);
    // Repeated because RefreshIngameInputID may have moved the follow offset since the first snap.
    SnapCamera();
    CameraFollow::Instance->BeginCamera();
    LevelManager::Instance->CurLvlInfo()->Begin();
    WindLogic::Instance->PrepareWind();
    MenuHelpIngame::Instance->Show();
    NoteAttackRange();
    if (GameData::data->ActiveChanger) {
        BombChangeManager::Instance->StartChanger();
        BombChangeManager::Instance->ActivateChanger();
    }
}

void GameLogic::SnapCamera() {
    CameraManager::Instance->GameSceneSmooth(0);
    CameraManager::Instance->RestoreGameSceneSmooth();
}

void GameLogic::RefreshIngameInputID() {
    const LvlMode mode = GameData::data->LevelMode;
    ControlManagerGame::Instance->SetInputID(InputFor(mode));
    // Rocket mode keeps the camera offset it has.
    if (mode == LvlMode::rocket) return;
    const Vector3 offset = RidesVehicle() ? StaticValues::CameraCannonOffset : StaticValues::CameraIngameOffset();
    CameraManager::Instance->SetFollowOffset(offset, true, 2);
}

void GameLogic::ApplyDamage(double value) {
    SessionData& session = *SessionData::data;
    // The rubble goes on settling behind the level-end screen.
    if (!session.InGame) return;
    session.DamageReceived += value;
    // The arguments run from full to empty, so the result is the share left: 50 damage of 200
    // gives 0.75.
    const float left = float(NumberCalculator::InverseLerp(session.TotalHealth, 0, session.DamageReceived));
    MenuGameHealth::Instance->UpdateHealth(session.TotalHealth - session.DamageReceived, left);
    // Damage restarts the wait for the second chance, so that a collapse still going on can win
    // the level first.
    timer_end = 0;
    if (session.DamageReceived >= session.TotalHealth) ShowFinishIt();
}

void GameLogic::SetNoBobms() {
    timer_end = 0;
    isNoBombs = true;
}

void GameLogic::ShowFinishIt() {
    // Damage can go on arriving after the win, so the exchange lets only the first call through.
    if (std::exchange(isFinishIt, true)) return;
    connectionTimer = connectionDelay;
    if (!RidesVehicle()) {
        CameraManager::Instance->SetFollowOffset(StaticValues::CameraIngameLookOffset(), true, 1);
    }
    ControlManagerGame::Instance->SetInputID(InputType::finishing);
    HandsLogic::Instance->FinishIt();
    MenuGame::Instance->HideMenu();
    MenuGameHealth::Instance->HideMenu();
}

void GameLogic::FinishIt() {
    if (!isFinishIt) return;
    ControlManagerGame::Instance->SetInputID(InputType::none);
    AudioManager::Instance->Play(SndInterface::click_close);
    FinishExplosion::ExplodeFinish();
    HandsLogic::Instance->FinishItPress();
    // The results come 2 seconds after the press and LevelFinishGo another 1.5 later. GameEnded
    // cancels whichever is pending.
    StartTimer("FinishItResults", 2, [this] { FinishItResults(); });
}

void GameLogic::FinishItResults() {
    ControlManager::Instance->StopInput();
    HandsLogic::Instance->FinishSuccess();
    StartTimer("LevelFinishGo", 1.5f, [this] { LevelFinishGo(); });
}

void GameLogic::ReviveGame(float percent) {
    // Stops the countdown in OnFrame; the next SetNoBobms starts it again.
    isNoBombs = false;
    AnalyticManager::SetActivePlacement(PlacementType::GamePlay);
    EventsManager::Instance->TriggerEvent(EventName::LevelRetry);
    ControlManagerGame::Instance->SetInputID(RidesVehicle() ? InputFor(GameData::data->LevelMode) : InputType::generic);
    BombManager::Instance->ReviveRetry(percent);
    MenuGame::Instance->ShowMenu();
    DataManager::SaveAllData();
    connectionTimer = connectionDelay;
}

void GameLogic::GameEnded(bool result) {
    if (isEnded) return;
    // A quit during the finishing blast must not let its timers stop the input on the level-end screen.
    CancelTimers();
    SessionData::data->InGame = false;
    checkConnection = false;
    // Resuming comes before LowPass(true) below, since PauseGame sets the filter back to its state
    // from before the pause.
    if (isPaused) PauseGame(false);
    ControlManager::Instance->StopInput();
    isEnded = true;
    AmbientManager::Instance->LowPass(true);
    BombManager::Instance->ResetBombs();
    MenuHelpIngame::Instance->HideHelp();
    MenuGame::Instance->HideMenu();
    MenuGameHealth::Instance->HideMenu();
    MenuFinished::Instance->ShowMenu(result);
}

void GameLogic::PauseGame(bool value) {
    isPaused = value;
    // Full delay again, so the next frame looks at the time sync even if the pause keeps DeltaTime
    // at zero.
    connectionTimer = connectionDelay;
    CameraManager::Instance->SlowMoActivate(value ? std::numeric_limits<float>::infinity() : 0, 0);
    AmbientManager& ambience = *AmbientManager::Instance;
    // The filter's state is remembered when the pause begins, so that resuming leaves it on only
    // if it was on before.
    if (value) lowPassInitState = ambience.LowPassState();
    ambience.LowPass(value || lowPassInitState);
}

void GameLogic::OnFrame() {
    // The timer is advanced inside the condition, after the flags, so it stands still unless the
    // bombs are out and the level is undecided.
    if (isNoBombs && !isEnded && !isFinishIt && (timer_end += TimeManager::DeltaTime()) > timer_end_delay) {
        timer_end = offerShown;
        MenuSecondChance::Instance->ShowMenu();
    }
    if (checkConnection && (connectionTimer += TimeManager::DeltaTime()) >= connectionDelay) {
        connectionTimer = 0;
        // Asks only while the time is not synced; the counter restarts in either case.
        if (!TimeManager::Instance->IsTimeSyncedRaw()) TimeManager::Instance->VerifyTimeSync();
    }
}
