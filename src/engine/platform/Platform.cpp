/*
 * Opens the window and its GL context through SDL, turns SDL's events into input and component
 * hooks, and paces the frames. `Platform` makes a `Window` unless the display is `none`; later
 * calls branch on that pointer, or on `onScreen`, which is false for offscreen drawing too. In a
 * frame, `BeginFrame` refreshes the size and passes events to `Handle`, and `Present` swaps the
 * buffers and sleeps. A window destroyed from outside is noted by an X error handler in the shared
 * state of `destroyed`, which `BeginFrame` turns into a quit.
 */
#include "engine/platform/Platform.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <malloc.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* noDisplay = "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
using DisplayKind = EngineOptions::Display;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};
// The order must follow the enum, because `Pulse` indexes with its value: `Haptic::success` is 3
// and plays strength 0.6 for 90 ms.
constexpr Rumble rumbles[] = {{0.25f, 20}, {0.5f, 35}, {1, 60}, {0.6f, 90}, {0.9f, 160}};  ///< By `Haptic`.

constexpr std::pair<SDL_Keycode, Key> keyMap[] = {
    {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::del},    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},      {SDLK_ESCAPE, Key::escape}, {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},     {SDLK_END, Key::end},
    {SDLK_PASTE, Key::paste},         {SDLK_F12, Key::f12}};

// Calls one hook on each component, skipping null entries. `Args` is deduced from the hook and
// from the arguments, so their types must match exactly.
template <class... Args>
void TellComponents(void (Component::*hook)(Args...), Args... args) {
    for (Component* component : Scenes::Instance->AllComponents()) {
        if (component) (component->*hook)(args...);
    }
}

/// `wanted`, shrunk in proportion until it fits on the desktop with its title bar.
Vector2Int FitToDesktop(Vector2Int wanted) {
    constexpr int titleBar = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    // With 1000 x 2000 wanted and 1920 x 1080 usable, `room` is (1.92, 0.516), so the window
    // becomes about 516 x 1032. The 1 in the minimum below keeps a small window from being
    // enlarged.
    const Vector2 room = Vector2(usable.w, usable.h - titleBar) / Vector2(wanted);
    return Vector2(wanted) * std::min({1.0f, room.x, room.y});
}

/// The video driver to ask for, or nothing when the environment names no display. Left to itself, SDL would try
/// Wayland even without a compositor, which prints its own complaint, and then fall back to drawing offscreen.
std::optional<std::string> VideoDriver() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    // Empty differs from nothing: `Open` turns it into a null hint, which leaves the choice to
    // SDL, whereas nothing makes it throw.
    if (SDL_getenv("WAYLAND_DISPLAY")) return "";
    if (SDL_getenv("DISPLAY")) return "x11";
    return std::nullopt;
}

/// Another client may destroy the window outright, as a window manager's "kill" does; every request on it fails from
/// then on, up to SDL's own when it shuts down. Xlib's default handler would exit at the first, so those end the game
/// as a close does. The handler goes in before SDL starts, which then passes it whatever it does not handle itself, and
/// puts it back when it stops.
namespace destroyed {
Window window = 0;
// Atomic because Xlib runs the handler on whichever thread meets the error, which need not be the
// one in `BeginFrame`.
std::atomic<bool> noticed = false;
XErrorHandler others = nullptr;

int Handle(::Display* display, XErrorEvent* error) {
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == window) {
        // Only a flag is set, as an Xlib error handler must not send requests of its own.
        // Returning, instead of exiting, lets the game go on to its normal quit.
        noticed = true;
        return 0;
    }
    return others ? others(display, error) : 0;
}
}  // namespace destroyed

/// Software GL takes and frees megabytes for every picture. Handed back to the system each time, they would have to
/// be faulted in again for the next.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks under 16 MiB now come from the heap rather than from mappings of their own, and the
    // top of the heap is given back only once more than 64 MiB of it is free.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace

struct Platform::Window {
    // Also cleans up after an `Open` that threw halfway, hence the null checks. The context goes
    // before its window, and both before SDL. The X handler is put back last, since SDL's shutdown
    // can still cause errors on a destroyed window.
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (handle) SDL_DestroyWindow(handle);
        SDL_Quit();
        if (onScreen) XSetErrorHandler(std::exchange(destroyed::others, nullptr));
        destroyed::window = 0;
        destroyed::noticed = false;
    }

    void Open(const EngineOptions& options);
    void SetIcon();
    void WatchForDestruction();
    Vector2Int pixels() const;
    /// Pixels per window point: above 1 on a dense display.
    float density() const;

    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* haptic = nullptr;
    bool onScreen = false;
    Clock::time_point lastPresent = Clock::now(), nextPresent = lastPresent;
};

void Platform::Window::Open(const EngineOptions& options) {
    onScreen = options.display == DisplayKind::window;
    const std::optional<std::string> driverWanted = onScreen ? VideoDriver() : "offscreen";
    if (!driverWanted) throw std::runtime_error(noDisplay);
    if (onScreen) destroyed::others = XSetErrorHandler(destroyed::Handle);
    // Override priority makes this hint win over the environment variable, which `VideoDriver` has
    // already taken into account.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driverWanted->empty() ? nullptr : driverWanted->c_str(),
                            SDL_HINT_OVERRIDE);
    // On screen, SDL turns an interrupt into a quit event. Offscreen, `BeginFrame` polls no events
    // and would not see it, so signals keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
    // Through GLX, software GL takes a destroyed window's size from a failed request, which it leaves unset, and then
    // crashes drawing into it. Through EGL it finds that the window is gone, and a window draws as offscreen does.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The last argument leaves a level that the user has already set.
    if (!options.libraryMessages) setenv("EGL_LOG_LEVEL", "fatal", false);
    // Otherwise a finger would arrive twice, once as itself and once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // SDL may fall back to a driver that shows nothing; for a game that wants a window, that is as
    // bad as no driver.
    if (driver.empty() || (onScreen && (driver == "offscreen" || driver == "dummy"))) {
        throw std::runtime_error(noDisplay);
    }

    // The attributes must be set before the window is created, because they decide its pixel
    // format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Vector2Int points = onScreen ? FitToDesktop(options.size) : options.size;
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // `context` stays null if the window failed as well, so the one check below covers both.
    if (handle) context = SDL_GL_CreateContext(handle);
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    Log::Debug("Drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), driver);
    if (!onScreen) return;

    SDL_SetWindowMinimumSize(handle, 200, 200);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; here typing is on only from `StartTextInput` to
    // `StopTextInput`.
    SDL_StopTextInput();
    SetIcon();
    if (driver == "x11") WatchForDestruction();
    // Having no haptic device is no error: `haptic` stays null and `Pulse` merely counts.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    if (haptic && SDL_HapticRumbleInit(haptic) != 0) haptic = nullptr;
}

void Platform::Window::SetIcon() {
    std::optional<Bitmap> icon = ReadPng(Engine::AssetPath("icons/app.png"));
    if (!icon) return;
    // The surface borrows the pixels of `icon`, which must outlive it. SDL keeps a copy for the
    // window, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->size.x, icon->size.y, 32,
                                                              icon->size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle, surface);
    SDL_FreeSurface(surface);
}

void Platform::Window::WatchForDestruction() {
    SDL_SysWMinfo system;
    // SDL reads the version to learn which layout of the struct the caller expects, so it must be
    // filled in before the call.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(handle, &system) || system.subsystem != SDL_SYSWM_X11) return;
    destroyed::window = system.info.x11.window;
}

Vector2Int Platform::Window::pixels() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
    // At least 1 each way, so that `aspect` and the camera's divisions never meet a zero size.
    return glm::max(size, 1);
}

float Platform::Window::density() const {
    int width = 1;
    SDL_GetWindowSize(handle, &width, nullptr);
    // A drawable 2400 pixels wide in a window of 1200 points gives 2.
    return float(pixels().x) / float(std::max(width, 1));
}

Platform::Platform(const EngineOptions& options)
    : size(options.size), onScreen(options.display == DisplayKind::window) {
    if (options.display == DisplayKind::none) return;
    KeepFreedMemory();
    window = std::make_unique<Window>();
    window->Open(options);
    // The real size can differ from the one asked for: the window may have been shrunk to the
    // desktop, or the display may be dense.
    size = window->pixels();
}

// Defined here because `Window` is an incomplete type in the header, and `unique_ptr` needs the
// whole type to delete it.
Platform::~Platform() = default;

std::filesystem::path Platform::UserDataDir(std::string_view application) {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // An empty or relative `XDG_DATA_HOME` counts as unset.
    if (data && data[0] == '/') return std::filesystem::path(data) / application;
    // A relative home would put the saves wherever the game happened to be started.
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local/share" / application;
    throw std::runtime_error("there is no folder for the saves: HOME is not set (or give --data-dir)");
}

bool Platform::hasGraphics() const {
    return window != nullptr;
}

void Platform::BeginFrame() {
    if (!onScreen) return;
    if (destroyed::noticed) return Quit();
    // Comes before the events, since `Handle` places pointers and fingers by `size`.
    size = window->pixels();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Platform::Handle(const SDL_Event& event) {
    Input& input = *Input::Instance;
    // SDL counts window points from the top left, the game pixels from the bottom left; the half
    // aims at the middle of a point. At density 2 and height 800, (10, 20) becomes (21, 759).
    auto mouse = [&](int x, int y) { return Vector2(0, size.y) + Vector2(x + 0.5f, -y - 0.5f) * window->density(); };
    auto finger = [&](TouchPhase phase) {
        const Vector2 position = Vector2(event.tfinger.x, 1 - event.tfinger.y) * Vector2(size);
        // The mouse is touch 0, so fingers start at 1. The mask keeps the wide id within a
        // positive `int`.
        input.FeedTouch(1 + int(event.tfinger.fingerId & 0xFFFFFF), phase, position);
    };
    switch (event.type) {
    case SDL_QUIT: return Quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_RIGHT) input.FeedSecondary(event.button.state == SDL_PRESSED);
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return input.FeedTouch(0, event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                               mouse(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        input.FeedPointer(mouse(event.motion.x, event.motion.y));
        if (event.motion.state & SDL_BUTTON_LMASK) input.FeedTouch(0, TouchPhase::moved, input.pointer());
        return;
    case SDL_MOUSEWHEEL: return input.FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return finger(TouchPhase::began);
    case SDL_FINGERMOTION: return finger(TouchPhase::moved);
    case SDL_FINGERUP: return finger(TouchPhase::ended);
    case SDL_TEXTEDITING: return input.FeedComposition(event.edit.text);
    // The composition is cleared first, as the committed text takes its place.
    case SDL_TEXTINPUT: input.FeedComposition({}); return input.FeedText(event.text.text);
    case SDL_KEYDOWN:
        if (event.key.keysym.mod & KMOD_CTRL) {
            constexpr std::pair<SDL_Keycode, Key> shortcuts[] = {
                {SDLK_a, Key::selectAll}, {SDLK_c, Key::copy}, {SDLK_x, Key::cut}, {SDLK_v, Key::paste}};
            for (const auto& [code, key] : shortcuts) {
                if (code == event.key.keysym.sym) input.FeedKey(key);
            }
        }
        // Runs with Ctrl held too, so Ctrl+Left still feeds `Key::left`.
        for (const auto& [code, key] : keyMap) {
            if (code == event.key.keysym.sym) input.FeedKey(key);
        }
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
        }
    }
}

// Needs a window, and a `targetFrameRate` above 0, which it divides by. The first call returns the
// time since the `Window` was made.
float Platform::Present() {
    SDL_GL_SwapWindow(window->handle);
    // Deadlines follow each other rather than the clock, so that a late wake-up does not lower the rate.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / targetFrameRate;
    // At 60 a second, a deadline of 100 ms met at 103 is followed by 116.7, not 119.7. After a
    // long stall the deadline is at most half a period behind the clock, so missed frames are not
    // made up in a burst.
    window->nextPresent = std::max(window->nextPresent + period, Clock::now() - period / 2);
    std::this_thread::sleep_until(window->nextPresent);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(window->lastPresent, now)).count();
}

bool Platform::SaveScreenshot(const std::filesystem::path& file) const {
    Bitmap picture{size, std::vector<uint8_t>(size_t(size.x) * size.y * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (int row = 0; row < size.y; ++row) {
        // GL counts rows from the bottom and `Bitmap` from the top, so row 0 reads `size.y - 1`.
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.rgba[size_t(row) * size.x * 4]);
    }
    // Blending leaves arbitrary alpha in the framebuffer, which would show as holes in the PNG.
    for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return WritePng(file, picture);
}

void Platform::SetFocus(bool value) {
    // The flag changes before the hooks run, so a component that asks `hasFocus` sees the new
    // value.
    if (std::exchange(focused, value) == value) return;
    // The release of a held touch may never arrive once the focus is gone.
    if (!value) Input::Instance->CancelTouches();
    TellComponents(&Component::OnFocus, value);
}

void Platform::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) TellComponents(&Component::OnPause, value);
}

void Platform::Quit() {
    // Raised before the hooks run, so a hook that calls `Quit` again does not start a second
    // round.
    if (!std::exchange(quitting, true)) TellComponents(&Component::OnQuit);
}

void Platform::Fail(const std::string& reason) {
    if (std::exchange(hasFailed, true)) return;
    Log::Error("{}", reason);
    if (onScreen) {
        // Blocks until the player dismisses it, so the components hear of the quit only
        // afterwards.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window->handle), reason.c_str(),
                                 window->handle);
    }
    Quit();
}

std::string Platform::clipboard() const {
    if (!onScreen) return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Platform::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (onScreen) SDL_SetClipboardText(text.c_str());
}

bool Platform::OpenUrl(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // Refuses spaces and control characters. As `unsigned char`, the bytes of UTF-8 letters are
    // above 127 rather than negative, and pass.
    if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    // Recorded even if the browser then fails to open; without a window, recording it counts as
    // success.
    openedUrl = url;
    return !onScreen || SDL_OpenURL(url.c_str()) == 0;
}

void Platform::StartTextInput(Rect field) {
    if (!onScreen) return;
    // Flips to SDL's top-left points. At height 800 and density 2, a field from (100, 200) to
    // (300, 260) becomes x 50, y 270, 100 wide and 30 high.
    const Vector4 points = Vector4(field.min.x, float(size.y) - field.max.y, field.size()) / window->density();
    const SDL_Rect area{int(points.x), int(points.y), int(points.z), int(points.w)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Platform::StopTextInput() {
    Input::Instance->FeedComposition({});
    if (onScreen) SDL_StopTextInput();
}

void Platform::Pulse(Haptic kind) {
    if (!hapticsEnabled) return;
    // Counts pulses that no device plays, but not those that are switched off.
    ++pulses;
    const Rumble& rumble = rumbles[int(kind)];
    if (window && window->haptic) SDL_HapticRumblePlay(window->haptic, rumble.strength, rumble.milliseconds);
}
