/*
 * Appends lines to a file of bounded size, first dropping the older part when the next line would
 * fill it.
 */
#include "publisher/services/EventFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Disk.h"

#include <fstream>
#include <utility>

namespace Ostrel {

void EventFile::Append(const std::string& line) {
    if (path.empty() || line.size() >= maxBytes / 2) return;

    std::error_code noFile;
    if (const auto size = file_size(path, noFile); !noFile && size + line.size() >= maxBytes) {
        // Keeps the last 262144 bytes at most and cuts after the first newline there, so the file
        // starts with a whole line. With no newline nothing is kept.
        const std::string old = ReadFile(path).value_or("");
        const size_t cut = old.find('\n', old.size() - std::min(old.size(), maxBytes / 2));
        if (!Disk::Instance->Replace(fileName, cut == old.npos ? "" : old.substr(cut + 1))) return;
    }
    std::ofstream file(path, std::ios::app);
    file << line << std::endl;
    // Warns only when a success turns into a failure; a later success arms it again.
    if (!std::exchange(failed, !file) && !file) Log::Warning("Cannot write {}", path.string());
}

}  // namespace Ostrel
