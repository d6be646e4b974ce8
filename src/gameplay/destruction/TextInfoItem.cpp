#include "gameplay/destruction/TextInfoItem.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "framework/data/SessionData.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/destruction/TextInfoLogic.h"

void TextInfoItem::OnCreated() {
    text = node().GetInChildren<WorldText>();
    Hide();
}

void TextInfoItem::ShowDamage(Vector3 pos, double dmgValue, bool forceRed, bool isHeal) {
    value = strengths = hits = 0;
    lethal = false;
    heal = isHeal;
    hitPos = pos;
    AddHit(dmgValue, forceRed);
    Show(pos + Random::global().InBox(Vector3{3}));
}

bool TextInfoItem::TryAddDamage(Vector3 pos, double dmgValue, bool forceRed) {
    constexpr float freshUntil = 0.5f, poppedAt = 0.1f;  // Of the timer.
    const Vector2 room{0.12f, 0.08f};                    // Shares of the screen's height.
    const Camera* camera = Camera::main();
    if (!isShow() || heal || timerHide > freshUntil || !camera) return false;
    const Vector2 apart = glm::abs(camera->WorldToScreenPoint(pos) - camera->WorldToScreenPoint(hitPos));
    if (glm::any(glm::greaterThan(apart, room * camera->pixelRect().size().y))) return false;
    timerHide = std::min(timerHide, poppedAt);
    AddHit(dmgValue, forceRed);
    return true;
}

void TextInfoItem::AddHit(double dmgValue, bool forceRed) {
    const TextInfoLogic& logic = *TextInfoLogic::Instance;
    const SessionData& session = *SessionData::data;
    const double rank =
        NumberCalculator::InverseLerp(session.PlayerAttackEffectMin, session.PlayerAttackEffectMax, dmgValue);
    value += dmgValue;
    strengths += forceRed ? 1 : float(rank);
    ++hits;
    lethal = lethal || forceRed;
    const float strength = lethal ? 1 : strengths / hits;
    text->SetText((heal ? "+" : "-") + NumberFormat::FormatValue(value, 0));
    text->fontSize = Lerp(logic.TextScale()[0], logic.TextScale()[1], strength);
    text->sortingOrder = int(16 + 16 * strength);
    text->color = logic.GradientCurve().Evaluate(strength);
    speed = 3.5f - 2.5f * strength;
}

void TextInfoItem::ShowText(Vector3 pos, std::string_view textInfo) {
    text->SetText(textInfo);
    Show(pos);
}

void TextInfoItem::Show(Vector3 pos) {
    targetPos = pos;
    timerHide = 0;
    node().SetLocalScale(0);
    Place();
    text->SetEnabled(true);
    SetEnabled(true);
}

void TextInfoItem::Hide() {
    node().SetPosition(TextInfoLogic::HidePos);
    text->SetEnabled(false);
    SetEnabled(false);
}

void TextInfoItem::Place() {
    node().SetPosition(targetPos);
    if (const Camera* camera = Camera::main())
        text->node().SetRotation(LookRotation(targetPos - camera->node().position()));
}

void TextInfoItem::OnFrame() {
    const TextInfoLogic& logic = *TextInfoLogic::Instance;
    const float seconds = TimeManager::DeltaTime();
    node().SetLocalScale(logic.AnimCurve().Evaluate(timerHide));
    text->color.a = 1 - Clamp01(timerHide);
    // The rise goes by frames, and would carry the text off the screen during a pause.
    if (seconds > 0) targetPos.y += logic.AnimHeightCurve().Evaluate(2 * timerHide);
    Place();
    timerHide += seconds * speed;
    if (timerHide > hideDelay) Hide();
}
