/*
 * Puts the engine, its services and the two scenes together, then drives the frame loop. The
 * constructor adds the services and registers scene builders without running them; Boot loads the
 * preloader scene, and Run draws frames until the platform asks to quit.
 */
#include "app/Game.h"

#include "app/MainScene.h"
#include "app/PreloaderScene.h"
#include "app/Version.h"
#include "content/Content.h"
#include "content/bombs/BombSets.h"
#include "economy/ads/AdsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "framework/analytics/EconomyItemData.h"
#include "gameplay/level/Layers.h"
#include "publisher/Publisher.h"
#include "publisher/facade/PublisherSdk.h"
#include "ui/publisher/PublisherScreens.h"

namespace {

EngineOptions Named(EngineOptions options) {
    options.title = "Toppletown";
    options.version = gameVersion;
    return options;
}

}  // namespace

// `engine` is built from `options`, so `options` must stay declared before it in the class.
Game::Game(GameOptions given) : options(std::move(given)), engine(Named(options.engine)) {
    engine.Add<ActiveSceneSettings>(options.scene);
    engine.Add<PublisherSdk>(Ostrel::SdkSettings{options.remoteConfig, options.scene.chinaEdition});
    engine.Add<Content>();
    engine.Add<Publisher>(std::make_unique<PublisherScreens>(),
                          Ostrel::PublisherOptions{.adLibrary = options.scene.adLibrary,
                                                   .withMediation = options.scene.adMediation,
                                                   .debugMenu = options.scene.debugMenu,
                                                   .adsRemoved = AdsSystem::adsRemoved});

    EconomyItemData::Serve();

    Layers::ApplyCollisionMatrix();

    ServeBombSets();
    Scenes::Instance->Register(preloaderScene, BuildPreloaderScene);
    // The builder reads `options` through `this` when the scene is loaded, so the Game must
    // neither move nor go away before then.
    Scenes::Instance->Register(mainScene, [this](Node& scene) { BuildMainScene(scene, options); });
}

void Game::Boot() {
    Scenes::Instance->Load(preloaderScene);
}

void Game::Run() {
    Platform& platform = *Platform::Instance;
    // The first frame gets 0 seconds; later ones get what Present returned.
    for (float seconds = 0; !platform.quitRequested(); seconds = platform.Present()) {
        engine.Frame(seconds);
        engine.Draw();
    }
}
