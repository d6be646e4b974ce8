/*
 * Moves the fields between memory and one save file by running ListKeys in different passes.
 * Reading goes from the file to the image and then to the fields, and writing goes the other way.
 */
#include "framework/data/SavedRecord.h"

#include "engine/storage/Disk.h"
#include "engine/storage/SaveFile.h"
#include "framework/data/SaveKeys.h"

SavedRecord::SavedRecord(const char* fileName) : keys(std::make_unique<SaveKeys>(fileName)) {}

SavedRecord::~SavedRecord() = default;

void SavedRecord::DefaultValues() {
    ListKeys(keys->For(SaveKeys::Pass::reset));
}

void SavedRecord::ReadFile() {
    TryCacheFile();
    LoadData();
}

void SavedRecord::LoadData() {
    ListKeys(keys->For(SaveKeys::Pass::read));
}

void SavedRecord::RewriteFile() {
    LoadData();
    WriteFile();
}

bool SavedRecord::WriteFile(bool changedOnly) {
    // Encodes the fields into the existing image, which must happen before the image is stored.
    ListKeys(keys->For(changedOnly ? SaveKeys::Pass::writeChanged : SaveKeys::Pass::write));
    return SaveFile::Store(keys->fileName, keys->image);
}

void SavedRecord::TryCacheFile() {
    const std::string& name = keys->fileName;
    try {
        keys->image = SaveFile::Read(name);
        return;
    } catch (const Disk::Refused&) {
        // Not damaged: it stays as it is, and the disk writes nothing over it. The values keep their defaults.
        keys->image = Json::object();
        return;
    } catch (const std::runtime_error&) {
        Log::Warning("File cannot be cached. {}", name);
    }
    try {
        // The second try takes the file as plain text. If that works, the rewrite below stores it
        // in the usual form.
        keys->image = SaveFile::Read(name, SaveFile::Compression::none);
    } catch (const std::runtime_error&) {
        Log::Warning("File is still corrupted. Use default values. {}", name);
        // Has to come before the rewrite, which stores a new file under the same name.
        Disk::Instance->SetAside(name);
        keys->image = Json::object();
    }
    // Loads the image into the fields first, since writing alone would put the fields' earlier
    // values over what was just read.
    RewriteFile();
}
