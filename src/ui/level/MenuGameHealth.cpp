/*
 * Shows the health left as a number and a bar, trailed by a second value, `lag`. `UpdateHealth`
 * moves the bar at once and raises `healthChanged`; `OnFrame` then waits, eases `lag` towards the
 * bar and clears the flag when they meet.
 */
#include "ui/level/MenuGameHealth.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/data/SessionData.h"
#include "framework/utils/NumberFormat.h"
#include "ui/kit/ProgressBar.h"
#include "ui/level/LevelOutcome.h"
#include "ui/level/MenuGame.h"

void MenuGameHealth::AddHudRects(std::vector<Rect>& rects) const {
    MenuGame::AddRect(rects, &text_level->node());
    MenuGame::AddRect(rects, &bar->node());
}

void MenuGameHealth::ShowMenu() {
    isShow = true;
    MenuGame::ShowCanvas(*uiAnim);
    text_level->SetText(LevelOutcome::ProgressLabel(true));
    // Starts the pale bar full, so damage already done at this point is trailed from the top.
    bar->lag = 1;
    const SessionData& session = *SessionData::data;
    UpdateHealth(session.TotalHealth - session.DamageReceived, float(1 - LevelOutcome::DestroyedShare()));
}

void MenuGameHealth::UpdateHealth(double value, float invert) {
    bar->SetValue(invert);
    // Damage beyond the total, say 30 too much, reads 0 and not -30.
    text_health->SetText(NumberFormat::FormatValue(std::max(value, 0.0)));
    healthChanged = true;
}

void MenuGameHealth::OnFrame() {
    // The timer is reset only once the bars meet, so a further hit before that is followed without
    // a new wait.
    if (!healthChanged || (delay_timer += Time::deltaTime()) <= delay_change) return;
    // At 60 frames a second this closes 16 / 60, about 27%, of the gap per frame. The clamp stops
    // a frame longer than 1/16 second from overshooting.
    bar->lag = Lerp(bar->lag, bar->value(), Clamp01(delay_speed * Time::deltaTime()));
    // Easing by a share of the gap never quite arrives, so the last hundredth is snapped.
    if (std::abs(bar->lag - bar->value()) >= 0.01f) return;
    bar->lag = bar->value();
    healthChanged = false;
    delay_timer = 0;
}
