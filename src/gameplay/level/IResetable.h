#pragma once

/// What the level's loader resets each time it has prepared a level.
class IResetable {
public:
    virtual ~IResetable() = default;

    virtual void Reset() = 0;
};
