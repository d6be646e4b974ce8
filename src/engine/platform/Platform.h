#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <filesystem>
#include <memory>
#include <string>

struct EngineOptions;
union SDL_Event;

enum class Haptic { light, medium, heavy, success, failure };

/// The device: its window and GL context, its events, and what else the system offers. Without a window the
/// clipboard, the URL opener and the haptics only remember what they were given.
class Platform : public System, public Service<Platform> {
public:
    /// Throws `std::runtime_error` when there is no display or no OpenGL ES 3.
    explicit Platform(const EngineOptions& options);
    ~Platform() override;

    /// Where a user's saves go unless they say otherwise. Throws `std::runtime_error` when the environment names no
    /// home for them.
    static std::filesystem::path UserDataDir(std::string_view application);

    /// In pixels. Framebuffer 0 has this size, depth and stencil, and no multisampling.
    Vector2Int screenSize() const { return size; }
    float aspect() const { return float(size.x) / float(size.y); }
    bool hasGraphics() const;
    enum class GraphicsInterface { none, openGLES3 };
    /// What draws the frames; none without a display.
    GraphicsInterface graphicsInterface() const {
        return hasGraphics() ? GraphicsInterface::openGLES3 : GraphicsInterface::none;
    }
    /// For `Display::none`; a window follows the player.
    void Resize(Vector2Int pixels) { size = pixels; }
    /// Shows what was drawn, and waits so that there are never more than `targetFrameRate` frames a second.
    /// Returns the seconds since the last call.
    float Present();
    /// Writes what was last drawn as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file) const;
    int targetFrameRate = 60;

    bool hasFocus() const { return focused; }
    bool quitRequested() const { return quitting; }
    /// Each of these tells the components, if it changes anything.
    void SetFocus(bool value);
    void SetPaused(bool value);
    void Quit();
    /// The game cannot go on: logs why, tells the player and quits. Only the first reason counts.
    void Fail(const std::string& reason);
    bool failed() const { return hasFailed; }

    std::string clipboard() const;
    void SetClipboard(const std::string& text);
    /// Opens an http or https address in the player's browser. Anything else is refused.
    bool OpenUrl(const std::string& url);
    const std::string& lastOpenedUrl() const { return openedUrl; }

    /// Turns on typing; `field` (screen pixels) tells the input method where to put its window.
    void StartTextInput(Rect field);
    void StopTextInput();

    bool hapticsEnabled = true;
    void Pulse(Haptic kind);
    int pulseCount() const { return pulses; }

    void BeginFrame() override;

private:
    struct Window;

    void Handle(const SDL_Event& event);

    std::unique_ptr<Window> window;
    Vector2Int size;
    bool onScreen;
    bool focused = true, paused = false, quitting = false, hasFailed = false;
    std::string ownClipboard, openedUrl;
    int pulses = 0;
};
