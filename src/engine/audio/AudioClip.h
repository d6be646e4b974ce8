#pragma once

#include "engine/scene/Resources.h"

/// An Ogg Vorbis sound, served under "audio/" + its file's name without the extension. It stays compressed here: a
/// short one is decoded when it first plays, a long one bit by bit while it does.
struct AudioClip : Asset {
    AudioClip(std::string name, std::string encoded) : name(std::move(name)), encoded(std::move(encoded)) {}

    /// `name` is like "loop/fuse_0". Null when there is no such file; playing null is silence.
    static std::shared_ptr<const AudioClip> Load(const std::string& name) {
        return Resources::Instance->Load<AudioClip>("audio/" + name);
    }

    std::string name, encoded;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
