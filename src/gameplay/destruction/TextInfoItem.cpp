/*
 * Plays one floating text from a single timer that scales, lifts and fades it, then parks it out
 * of view. ShowDamage and ShowText fill in the text and hand over to Show, which restarts the
 * timer and enables the component. OnFrame then runs the animation until the timer passes
 * `hideDelay` and Hide disables it again.
 */
#include "gameplay/destruction/TextInfoItem.h"

#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "framework/data/SessionData.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/destruction/TextInfoLogic.h"
#include "gameplay/view/CameraManager.h"

void TextInfoItem::OnCreated() {
    text = node().GetInChildren<WorldText>();
    Hide();
}

void TextInfoItem::ShowDamage(Vector3 pos, double dmgValue, bool forceRed, bool isHeal) {
    const TextInfoLogic& logic = *TextInfoLogic::Instance;
    const SessionData& session = *SessionData::data;
    text->SetText((isHeal ? "+" : "-") + NumberFormat::FormatValue(dmgValue, false));
    // The value's place in the session's range sets the look: with a range of 7 to 75 a hit of 41
    // gives 0.5, so font size 75, sorting order 24 and speed 2.25.
    const float strength = forceRed ? 1
                                    : float(NumberCalculator::InverseLerp(session.PlayerAttackEffectMin,
                                                                          session.PlayerAttackEffectMax, dmgValue));
    const float a = Clamp01(strength);
    text->fontSize = Lerp(logic.TextScale()[0], logic.TextScale()[1], a);
    text->sortingOrder = int(16 + 16 * a);
    text->color = logic.GradientCurve().Evaluate(strength);
    // A weak hit is gone in about 0.29 seconds (1 / 3.5), while the strongest stays for a full
    // second.
    speed = 3.5f - 2.5f * a;
    Show(pos + Random::global().InBox(Vector3{3}));
}

void TextInfoItem::ShowText(Vector3 pos, std::string_view textInfo) {
    text->SetText(textInfo);
    Show(pos);
}

void TextInfoItem::Show(Vector3 pos) {
    targetPos = pos;
    timerHide = 0;
    // Starts at zero scale, so nothing of the previous use shows before OnFrame sets the curve's
    // scale.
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
    if (const CameraManager* cameras = CameraManager::Instance)
        text->node().SetRotation(LookRotation(targetPos - cameras->CamPos));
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
