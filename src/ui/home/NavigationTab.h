#pragma once

#include "engine/scene/Component.h"

class HighlightItem;
class Image;
class Label;
class Widget;

/// One button of the tab bar. The active one rises out of the bar and takes more of its width.
class NavigationTab : public Component {
public:
    enum class State { off, stay, active };

    static NavigationTab& Build(Widget bar, std::string name, std::string_view icon, std::string term,
                                std::function<void()> onTap);

    void SetState(State value);
    /// Moves towards its state's pose. False once it is there.
    bool Advance(float seconds);
    /// Its share of the bar's width, where a resting tab has 1.
    float weight() const { return 1 + 0.27f * raised; }
    /// Takes up that stretch of the bar, measured from its left end.
    void Pose(float left, float width);

    Ref<HighlightItem> badge;

private:
    static constexpr float riseSeconds = 0.15f;

    Ref<Image> image;
    Ref<Label> caption;
    std::string iconName;
    State state = State::stay;
    float raised = 0;    ///< 0..1.
    bool first = false;  ///< The others have a seam on their left.
};
