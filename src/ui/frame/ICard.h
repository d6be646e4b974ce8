#pragma once

class RectTransform;

/// A reward card of the pools, which a layout borrows and gives back.
class ICard {
public:
    virtual ~ICard() = default;

    /// Lays its label out again, at the size the card now has.
    virtual void RefreshText() = 0;
    /// Back to its pool, inactive.
    virtual void RevertParent() = 0;
    virtual void SetOrderIndex(int index) = 0;
    virtual RectTransform& GetTransform() const = 0;
};
