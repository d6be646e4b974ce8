/*
 * Keeps one table of icon names for the whole process and hands out sprites that are pointers into
 * it. `Named` and `Exists` both go through `Find`, which reads a picture's size once per name; the
 * other methods answer from the entry, or treat a null one as the empty sprite.
 */
#include "engine/draw/Sprite.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <utility>

struct Sprite::Entry {
    std::string name;
    Vector2 size;  ///< Zero when there is no such icon.
    bool reported = false;
};

namespace {

/// A PNG file starts with its width and height, so nothing needs decoding.
Vector2 PictureSize(const std::filesystem::path& path) {
    unsigned char header[24];
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header)) return {};
    // The low two of the four big-endian bytes are used: 1 and 64 give 320.
    return {header[18] << 8 | header[19], header[22] << 8 | header[23]};
}

}  // namespace

const Sprite::Entry* Sprite::Find(std::string_view name, bool reportMissing) {
    // Names can come from rich text; only a plain one may become a path.
    if (name.empty() || name.find_first_of("/.") != name.npos) return nullptr;

    // Map nodes keep their address, which sprites rely on. Missing icons get an entry too, so the
    // disk is asked once per name.
    static std::map<std::string, Entry, std::less<>> entries;
    auto found = entries.find(name);
    if (found == entries.end()) {
        const std::string key(name);
        found = entries.emplace(key, Entry{key, PictureSize(Engine::AssetPath("icons") / (key + ".png"))}).first;
    }
    Entry& entry = found->second;
    if (entry.size.x > 0 && entry.size.y > 0) return &entry;
    // `Exists` leaves `reported` alone, so a later `Named` still warns.
    if (reportMissing && !std::exchange(entry.reported, true)) Log::Warning("There is no icon named '{}'", name);
    return nullptr;
}

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    sprite.entry = Find(name, true);
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return Find(name, false);
}

const std::string& Sprite::name() const {
    static const std::string none;
    return entry ? entry->name : none;
}

Vector2 Sprite::size() const {
    return entry ? entry->size : Vector2{};
}

Rect Sprite::FittedIn(const Rect& box) const {
    if (!entry) return box;
    // `Find` hands out no entry with a zero side, so the division holds. A 64 by 32 icon in a 100
    // by 100 box is scaled by 1.5625 to 100 by 50.
    const Vector2 room = box.size() / entry->size;
    const Vector2 half = entry->size * std::min(room.x, room.y) * 0.5f;
    return {box.center() - half, box.center() + half};
}
