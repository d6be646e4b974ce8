#pragma once

/// What a level's root prepares, shows and activates.
class IObject {
public:
    virtual ~IObject() = default;

    /// Puts it into its start state.
    virtual void PrepareObject() = 0;
    /// Makes it live when the level starts.
    virtual void ActivateObject() = 0;
    virtual void ShowObject() = 0;
};
