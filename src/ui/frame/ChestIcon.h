#pragma once

#include "engine/ui/Graphic.h"
#include "features/chests/ChestState.h"

/// A chest in its state: shut, bobbing in a glow while it is ready, or open and empty.
class ChestIcon : public Graphic {
public:
    enum class Look { plain, rare, epic };

    explicit ChestIcon(Look look = Look::plain) { Set(look, ChestState::closed); }

    void Set(Look look, ChestState state);
    void SetState(ChestState value) { Set(currentLook, value); }
    ChestState state() const { return currentState; }

private:
    void Draw(DrawList& list, const Rect& area) override;

    Look currentLook = Look::plain;
    ChestState currentState = ChestState::closed;
    Sprite sprite;
};
