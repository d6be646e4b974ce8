#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Element.h"
#include "framework/time/TimerType.h"

#include <optional>
#include <string>

/// Beside a `Label`: writes the time left once a second while it is on show, or the word for offline when there is no
/// network time. Offline, a clock before the text gives way to the sign for no connection.
class CountdownLabel : public Element {
public:
    /// Adds one beside the first label on or below `node`.
    static CountdownLabel& On(Node& node);

    /// Counts down one of the clock's saved timers, after `prefix`.
    void Follow(TimerType timer, std::string prefix = {});
    /// Counts down whatever `secondsLeft` answers; below 0 means offline.
    void Follow(std::function<float()> secondsLeft, std::string prefix = {});
    /// Leaves the label to its owner again.
    void Stop() { source = nullptr; }

    void Arrange() override;

private:
    static constexpr float timerRefreshDelay = 1;

    void Redraw();

    std::function<float()> source;
    std::string prefixText;
    std::optional<Sprite> onlineIcon;  ///< The label's own, once it has been read.
    float timerRefresh = 0;
    int64_t lastFrame = 0;
};
