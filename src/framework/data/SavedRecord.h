#pragma once

#include <memory>

namespace Quillmere::DataSystem {

class SaveKeys;

/// Fields that are kept in one save file. A class lists them once, in `ListKeys`; the defaults, reading and writing all
/// follow from that list.
class SavedRecord {
protected:
    explicit SavedRecord(const char* fileName);
    ~SavedRecord();

    virtual void ListKeys(SaveKeys& keys) = 0;

    void DefaultValues();
    /// Reads the file into the fields. One that is plain text is compressed again; a damaged one is set aside and
    /// replaced. One that the system will not open keeps the defaults and stays untouched.
    void ReadFile();
    /// With `changedOnly`, a single value that the file lacks and that is still at its default is left out.
    bool WriteFile(bool changedOnly = false);
    /// Reads every key from the memory image over the fields; a key that is missing keeps its field's value.
    void LoadData();
    /// The repair of a file that could not be read as it should: reads what the image holds, and stores it whole.
    void RewriteFile();

private:
    /// Reads the file into the memory image, and repairs it when it cannot be read as it should.
    void TryCacheFile();

    std::unique_ptr<SaveKeys> keys;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::SavedRecord;
using Quillmere::DataSystem::SaveKeys;
