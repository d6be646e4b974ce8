/*
 * Runs one ring through its cycle: ShowChanger opens it and lets it grow, a timeout or a bomb
 * closes it, and once it has shrunk to nothing ResetChanger parks it for the next use. `isActive`
 * covers the whole cycle, `goHide` just the part in which a bomb can still use it.
 */
#include "gameplay/bombs/BombChanger.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/bombs/IBomb.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/level/StaticValues.h"

void BombChanger::ShowChanger(Vector3 pos) {
    if (std::exchange(isActive, true)) return;
    Random& random = Random::global();
    node().SetPosition(pos);
    hideTimer = 0;
    hideTime = random.Range(5.f, 10.f);
    scale_cur = 0;
    scale_tar = 1;
    angle_tar = random.Range(30.f, 160.f);
    if (GameData::data->ShowMultipliers) {
        mul_count = random.Range(2, 16);
        text->SetText(fmt::format("X{}", mul_count));
    } else if (GameData::data->ShowScales) {
        scale = random.Range(2.f, 5.f);
        text->SetText(fmt::format("{:.1f}x", scale));
    }
    goHide = true;
    node().Get<Collider>()->SetEnabled(true);
    SetEnabled(true);
}

void BombChanger::HideChanger() {
    goHide = false;
    node().Get<Collider>()->SetEnabled(false);
    scale_cur = 1;
    scale_tar = 0;
}

void BombChanger::ResetChanger() {
    HideChanger();
    isActive = false;
    // HideChanger sets the scale to 1 for the shrinking, so the zero has to come after it.
    scale_cur = 0;
    node().SetPosition(StaticValues::ObjectHide);
    face->SetActive(false);
    SetEnabled(false);
}

void BombChanger::OnFrame() {
    if (const Camera* camera = Camera::main()) face->SetRotation(camera->node().rotation());
    if (goHide) CountDown();
    EaseScale();
}

void BombChanger::CountDown() {
    const float hideLeft = InverseLerp(0, hideTime, hideTimer += Time::deltaTime());
    bar->SetLocalRotation(Euler({0, 0, -angle_tar * hideLeft}));
    const auto lamps = bar->children();
    // With 8 lamps and half the time gone, the first 4 are out: the fourth needs 4 > 4, the fifth
    // 5 > 4.
    for (size_t i = 0; i < lamps.size(); ++i) lamps[i]->SetActive(float(i + 1) > hideLeft * float(lamps.size()));
    if (hideTimer >= hideTime) HideChanger();
}

void BombChanger::EaseScale() {
    // A sixtieth of a second closes a sixth of the gap. The snap below ends the approach, which
    // could otherwise go on long before it gave the exact zero that the reset tests for.
    scale_cur = Lerp(scale_cur, scale_tar, Time::deltaTime() * 10);
    if (std::abs(scale_cur - scale_tar) < 0.025f) scale_cur = scale_tar;
    if (scale_cur == 0 && scale_tar == 0) return ResetChanger();
    face->SetActive(scale_cur > 0);
    face->SetLocalScale(scale_cur);
}

void BombChanger::OnTrigger(Collider& other) {
    IBomb* bomb = other.node().Get<IBomb>();
    if (!bomb || !goHide) return;
    const Vector3 position = bomb->BombPosition(), velocity = bomb->BombVelocity();
    if (GameData::data->ShowMultipliers) {
        // The bomb itself is the first, so "X5" sends 4 more.
        for (int i = 1; i < mul_count; ++i) BombManager::Instance->SetBomb(bomb->BombType(), position, velocity);
    } else if (GameData::data->ShowScales) {
        bomb->ApplyScale(scale);
    } else {
        return;
    }
    HideChanger();
    ParticleManager::Instance->PlayParticle(position, EffectType::changerPickUp);
}
