#pragma once

namespace Quillmere::DataSystem {

/// What the save owner asks of each save component.
class IData {
public:
    virtual const char* path() const = 0;
    /// Publishes the component as its class's `data`; a second one destroys its node.
    virtual void Initialize() = 0;
    /// Writes the whole file. False when that failed, which is logged and leaves the old file.
    virtual bool Save() = 0;
    /// Sets the defaults and reads the file over them.
    virtual void Load() = 0;

protected:
    ~IData() = default;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::IData;
