/*
 * Reads the remote document once and then looks records up in it; copies of the object share that
 * document, so a returned record lives as long as any of them.
 */
#include "publisher/facade/RemoteConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Ostrel {

RemoteConfig::RemoteConfig(const std::filesystem::path& file) {
    if (file.empty()) return;
    try {
        Json read = ReadJsonFile(file);
        if (!read.is_object()) throw std::runtime_error(file.string() + ": is not an object");
        for (const auto& [name, records] : read.items()) {
            if (!records.is_array()) Log::Warning("Remote configuration: {} is not an array of records", name);
        }
        // Reached only when the root is an object; otherwise `document` stays null and each lookup
        // gives null.
        document = std::make_shared<const Json>(std::move(read));
    } catch (const std::runtime_error& error) {
        Log::Warning("Remote configuration ignored: {}", error.what());
    }
}

const Json* RemoteConfig::FirstRecord(std::string_view className) const {
    if (!document) return nullptr;
    const auto records = document->find(className);
    if (records == document->end() || !records->is_array()) return nullptr;
    // Entries that are not objects are passed over: `[3, {"a": 1}]` gives the second.
    for (const Json& record : *records) {
        if (record.is_object()) return &record;
    }
    return nullptr;
}

}  // namespace Ostrel
