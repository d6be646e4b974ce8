#pragma once

#include "app/GameOptions.h"

/// One run of the game: the engine, with the game's services, content and scenes put into it.
class Game {
public:
    enum SceneIndex { preloaderScene, mainScene };

    /// No scene is loaded yet.
    explicit Game(GameOptions options);

    /// Shows the loading screen, which brings in everything else.
    void Boot();
    /// Plays in the window until the player closes it.
    void Run();

    const GameOptions options;
    Engine engine;
};
