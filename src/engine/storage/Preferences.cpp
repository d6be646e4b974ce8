/*
 * Loads a JSON object into a typed map once, in the constructor, and answers lookups from that
 * map. A change writes the whole map back through SaveFile and Disk, so the Disk service must
 * exist before this one is built.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/Disk.h"
#include "engine/storage/SaveFile.h"

#include <cfloat>
#include <climits>

Preferences::Preferences() {
    Json image = Json::object();
    // Refused derives from std::runtime_error, so its handler has to stand first, or a file that
    // is merely locked would be reported as damaged. In either case the image stays empty.
    try {
        image = SaveFile::Read(fileName, SaveFile::Compression::none);
    } catch (const Disk::Refused&) {
        // Left as it is and never written over; the disk has said why.
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences are damaged and start afresh: {}", error.what());
        Disk::Instance->SetAside(fileName);
    }
    for (const auto& [key, value] : image.items()) {
        // The JSON type picks the variant's alternative: 2 becomes an int and 2.0 a float.
        // 3000000000 is an integer beyond int, matches no branch and is dropped.
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(value.get<double>()) <= FLT_MAX) {
            values[key] = value.get<float>();
        } else {
            Log::Warning("The preference \"{}\" is unusable and was dropped", key);
        }
    }
}

bool Preferences::HasKey(std::string_view key) const {
    const std::lock_guard lock(mutex);
    return values.contains(key);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    // Numbers are not converted: GetFloat on a key that holds an int gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const std::lock_guard lock(mutex);
    values.insert_or_assign(std::string(key), std::move(value));
    // Stored while the lock is held, so that files are written in the order of the changes.
    Store();
}

void Preferences::DeleteKey(std::string_view key) {
    const std::lock_guard lock(mutex);
    if (values.erase(std::string(key))) Store();
}

void Preferences::Store() const {
    Json image = Json::object();
    // The mutex must be held here, as the map is walked.
    for (const auto& entry : values) std::visit([&](const auto& value) { image[entry.first] = value; }, entry.second);
    // The result can be ignored, since Disk keeps the bytes of a failed write and tries them
    // again.
    SaveFile::Store(fileName, image, SaveFile::Compression::none);
}
