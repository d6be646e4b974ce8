/*
 * Loads the variants of a sound and picks among them at random.
 */
#include "framework/audio/AudioData.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace Quillmere::AudioSystem {

Clips Clips::Load(std::string_view name) {
    Clips all;
    while (AudioClipPtr next = AudioClip::Load(fmt::format("{}_{}", name, all.clip.size()))) all.clip.push_back(next);
    return all;
}

Clips Clips::Of(std::initializer_list<std::string_view> names) {
    Clips all;
    // Each name takes one place even if its clip is null, so the fixed indices stay valid.
    for (std::string_view name : names) all.clip.push_back(AudioClip::Load(std::string(name)));
    return all;
}

AudioClipPtr Clips::Pick() const {
    return Pick(0, int(clip.size()));
}

AudioClipPtr Clips::Pick(int first, int last) const {
    // Limits the range to the clips present; an empty range gives null.
    last = std::min(last, int(clip.size()));
    return first < last ? clip[Random::global().Range(first, last)] : nullptr;
}

}  // namespace Quillmere::AudioSystem
