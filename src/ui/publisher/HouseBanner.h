#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// A strip along the bottom edge that tells of one feature after another.
class HouseBanner : public Component {
public:
    void Build();
    void OnFrame() override;

    /// Where the game's button for removing ads belongs.
    Node* closePlace() const { return close; }

private:
    static constexpr float secondsEach = 8;

    std::vector<Ref<Node>> slides;
    Ref<Node> close;
    float seconds = 0;
};
