#pragma once

#include "engine/ui/Element.h"

class Backdrop;

/// On a menu's canvas. While one of its backdrops dims the screen, the menus behind it fade away, so that the scene
/// shows through a popup but no words or buttons do.
class Veil : public Component {
public:
    /// Has `backdrop` count towards the veil of its menu, and give way to a veil above instead of darkening it.
    static void AddBackdrop(Backdrop& backdrop);
    /// Makes `content` fade under the veils of the menus in front of its own.
    static void AddContent(Node& content);

    /// How far the menus in front hide this one, 0..1.
    float covered() const;

private:
    float strength() const;

    std::vector<Ref<Backdrop>> backdrops;
};
