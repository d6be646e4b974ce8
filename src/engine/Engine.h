#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class FolderLock;

struct EngineOptions {
    enum class Display {
        none,       ///< No GL at all: everything runs, and `Draw` may not be called.
        offscreen,  ///< GL without a window, for pictures.
        window,
    };

    Display display = Display::none;
    Vector2Int size{540, 960};
    std::string title, version;
    std::filesystem::path dataDir;  ///< Saves and preferences; they stay in memory without one.
    bool syncToDisk = true;         ///< Tests and tools turn it off for speed.
    /// Keeps other processes out of `dataDir`, which is made only once the display has been had.
    bool lockDataDir = false;
    bool libraryMessages = false;  ///< Lets the platform's libraries print their own lines to standard error.
    uint64_t seed = 0;             ///< Of the global random generator.
    bool audioLoopback = false;    ///< Sound is mixed for `Audio::Render`. Otherwise only a window has any.
    /// Stands in for the device's clock. Other threads call it too.
    std::function<std::chrono::system_clock::time_point()> wallClock;
};

/// Owns every system and every scene, and runs them one frame at a time. Only one exists at a time.
class Engine : public Service<Engine> {
public:
    /// Throws `std::runtime_error` with a line for the player when the display cannot be had, the assets are missing
    /// or another process holds the data folder.
    explicit Engine(EngineOptions options = {});
    ~Engine();

    const EngineOptions& options() const { return settings; }
    /// The file or folder `relative` under the game's assets.
    static std::filesystem::path AssetPath(const std::filesystem::path& relative);

    /// Advances everything by `seconds` of real time. Makes no GL call.
    void Frame(float seconds);
    /// Draws the cameras and then the interface as the last frame left them.
    void Draw();

    /// Adds a system that takes its turn after the earlier ones, and is destroyed before them but after the scenes.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems.push_back(std::move(system));
        return added;
    }

private:
    void StepPhysics();

    /// Destroys its systems last to first, also when the constructor throws.
    struct SystemStack : std::vector<std::unique_ptr<System>> {
        ~SystemStack() {
            while (!empty()) pop_back();
        }
    };

    EngineOptions settings;
    std::unique_ptr<FolderLock> lock;  ///< Let go of only after the systems have saved.
    SystemStack systems;
};
