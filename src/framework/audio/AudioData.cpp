#include "framework/audio/AudioData.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace Quillmere::AudioSystem {

Clips Clips::Load(std::string_view name) {
    Clips all;
    while (AudioClipPtr next = AudioClip::Load(fmt::format("{}_{}", name, all.clip.size()))) all.clip.push_back(next);
    return all;
}

AudioClipPtr Clips::Pick() const {
    return clip.empty() ? nullptr : clip[Random::global().Range(0, int(clip.size()))];
}

}  // namespace Quillmere::AudioSystem
