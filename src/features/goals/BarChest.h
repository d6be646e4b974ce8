#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "features/chests/ChestState.h"

#include <functional>

class ChestIcon;
class Label;
class RectTransform;

/// One chest of a `ChestBar`. Each screen makes its own from this one, and says what the chest holds and opens.
class BarChest : public Component {
public:
    /// A ready chest opens, a closed one shows what it holds, and an opened one only refuses.
    void OpenChest();
    void SetChestState(ChestState state);
    ChestState GetChestState() const;
    RectTransform& MyRect() const;

protected:
    /// Shows `unlockCoins` as what the chest asks for.
    void Prepare(int unlockCoins, ChestState state);
    /// What the chest holds, in a tooltip above `pos`.
    virtual void Preview(Vector3 pos) const = 0;
    /// Opens the reward popup, which grants when it closes.
    virtual void Claim() const = 0;

    int chestID = 0;

private:
    friend class ChestBar;

    Ref<ChestIcon> icon;
    Ref<Label> text_unlock;
    Ref<Node> badge, tick, reached;
    std::function<void()> opened;  ///< After a claim: the screen's tutorial moves on.
};
