/*
 * Stands between the game and an optional mixer. Calls go on to the mixer when there is one and
 * otherwise do nothing or return an empty result, so callers need not ask whether sound is
 * available. The constructor also registers the loader for clips, even when no output is wanted.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

Audio::Audio(Output output) {
    Resources::Instance->Serve("audio/", [](const std::string& path) -> AudioClipPtr {
        std::optional<std::string> encoded = ReadFile(Engine::AssetPath(path + ".ogg"));
        // Only the part up to the first slash is dropped: "audio/loop/fuse_0" is read from
        // "audio/loop/fuse_0.ogg" and named "loop/fuse_0".
        return encoded ? std::make_shared<AudioClip>(path.substr(path.find('/') + 1), std::move(*encoded)) : nullptr;
    });
    if (output == Output::none) return;
    try {
        mixer = std::make_unique<Mixer>(*this, output == Output::loopback);
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
    }
}

Audio::~Audio() = default;

std::vector<float> Audio::Render(float seconds) {
    // Half a second is 22,050 frames, which come back as 44,100 floats.
    return mixer ? mixer->Render(int(seconds * loopbackRate)) : std::vector<float>{};
}

void Audio::EndFrame() {
    if (mixer) mixer->Update();
}

void Audio::Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot) {
    if (onPlay) onPlay(source, *clip);
    if (mixer) mixer->Start(source, clip, oneShot);
}

void Audio::Stop(const AudioSource& source, OneShots oneShots) {
    if (mixer) mixer->Stop(source, oneShots == OneShots::stop);
}

bool Audio::IsSounding(const AudioSource& source) const {
    return mixer && mixer->IsSounding(source);
}
