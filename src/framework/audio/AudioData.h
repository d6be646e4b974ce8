#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"

namespace Quillmere::AudioSystem {

/// The variants of one sound.
struct Clips {
    /// Loads "<name>_0", "<name>_1" and so on, up to the first that is missing.
    static Clips Load(std::string_view name);
    /// Exactly these, in this order.
    static Clips Of(std::initializer_list<std::string_view> names);
    /// One at random; null when there is none.
    AudioClipPtr Pick() const;
    /// One at random of those from `first` up to, not including, `last`.
    AudioClipPtr Pick(int first, int last) const;

    std::vector<AudioClipPtr> clip;
};

/// A sound bank: the variants of every kind of one family.
template <class Kind>
struct AudioData {
    explicit AudioData(const std::string& folder) {
        for (Kind kind : enumValues<Kind>) clips.push_back(Clips::Load(folder + '/' + std::string(EnumName(kind))));
    }

    AudioClipPtr Pick(Kind kind) const { return clips.at(size_t(kind)).Pick(); }

    std::vector<Clips> clips;
};

}  // namespace Quillmere::AudioSystem
