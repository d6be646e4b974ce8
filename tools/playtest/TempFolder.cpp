/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of an
 * object.
 */
#include "playtest/TempFolder.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "toppletown-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    folder = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ignored;
    remove_all(folder, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
}
