/*
 * Plays a menu in and out, and destroys its node when the exit is over.
 */
#include "ui/publisher/PassingMenu.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "ui/kit/Motion.h"

void PassingMenu::OnStarted() {
    // A menu closed before it started must not play its entrance over its exit.
    if (!isClosing) node().Get<Animator>()->Play("show");
}

void PassingMenu::Close() {
    // A second call neither restarts the exit nor reports onClosed again.
    if (std::exchange(isClosing, true)) return;
    StartRoutine(Leave());
    if (onClosed) onClosed();
}

Routine PassingMenu::Leave() {
    node().Get<Animator>()->Play("hide");
    for (float seconds = 0; seconds < popSeconds; seconds += Time::unscaledDeltaTime()) co_await NextFrame{};
    node().Destroy();
}
