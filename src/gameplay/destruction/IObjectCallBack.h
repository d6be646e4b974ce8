#pragma once

/// Hooks into the life of a breakable object.
class IObjectCallBack {
public:
    virtual ~IObjectCallBack() = default;

    virtual void GoAwake() = 0;
    virtual void GoPrepareObject() = 0;
    virtual void GoActivateObject() = 0;
    virtual void GoBreak() = 0;
    /// Above 0, it replaces the object's base health when the object is created.
    virtual float Health() const = 0;
};
