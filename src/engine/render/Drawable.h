#pragma once

#include "engine/scene/Component.h"

class SceneView;

/// Which cameras see a thing. It has nothing to do with a node's physics layer.
enum class RenderLayer : uint8_t { world, hands, preview };

/// Anything that cameras draw. It shows while it is running, so `SetEnabled(false)` hides it.
class Drawable : public Component {
public:
    /// Puts everything drawn at and below `root`, inactive or not, on `layer`.
    static void SetLayerBelow(Node& root, RenderLayer layer);

    void OnEnabled() override { SetListed(true); }
    void OnDisabled() override { SetListed(false); }

    RenderLayer layer = RenderLayer::world;

protected:
    /// `animated` things get `Advance`.
    explicit Drawable(bool animated = false) : animated(animated) {}

    /// Only listed things cost anything.
    void SetListed(bool value);

private:
    friend class Renderer;

    /// Once a frame while listed, after everything has moved.
    virtual void Advance() {}
    /// Adds what it shows to a camera's list.
    virtual void Submit(SceneView& view) = 0;

    bool animated;
    int listSlot = -1;
};
