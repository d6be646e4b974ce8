#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <span>
#include <string>
#include <vector>

enum class TouchPhase { began, moved, stationary, ended, canceled };

/// A finger on the screen, or the mouse with its left button down. Pixels from the bottom left.
struct Touch {
    int fingerId = 0;  ///< The mouse is finger 0.
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    TouchPhase phase = TouchPhase::began;

    bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::canceled; }
};

enum class Key { backspace, del, enter, escape, left, right, home, end, selectAll, copy, cut, paste, f12 };

/// What the player did since the last frame. The platform feeds it, or a test does.
class Input : public System, public Service<Input> {
public:
    /// In the order in which they began. Each is seen for one frame as `began` and for one as lifted, however short.
    std::span<const Touch> touches() const { return current; }
    /// Where the mouse or the latest finger is, pressed or not.
    Vector2 pointer() const { return pointerPosition; }
    /// Whether the right mouse button is down.
    bool secondaryHeld() const { return secondary; }
    /// Notches of the wheel; positive is away from the player.
    float wheel() const { return now.wheel; }
    /// The keys pressed, with their repeats.
    std::span<const Key> keys() const { return now.keys; }
    bool Pressed(Key key) const { return std::ranges::count(now.keys, key) > 0; }
    /// UTF-8, while the platform's text input is on.
    const std::string& typedText() const { return now.text; }
    /// What the input method is putting together and has not committed yet.
    const std::string& composition() const { return composing; }

    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
        queued.push_back({fingerId, position, {}, phase});
    }
    void FeedPointer(Vector2 position) { pointerPosition = position; }
    void FeedSecondary(bool held) { secondary = held; }
    void FeedWheel(float notches) { next.wheel += notches; }
    void FeedKey(Key key) { next.keys.push_back(key); }
    void FeedText(std::string_view text) { next.text += text; }
    void FeedComposition(std::string text) { composing = std::move(text); }
    /// Cancels every finger that is down, as when the window loses the focus.
    void CancelTouches();

    void BeginFrame() override;

private:
    struct Events {
        float wheel = 0;
        std::vector<Key> keys;
        std::string text;
    };

    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);

    std::vector<Touch> current, queued;
    Vector2 pointerPosition;
    bool secondary = false;
    Events now, next;
    std::string composing;
};
