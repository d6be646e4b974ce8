#pragma once

#include "engine/scene/Component.h"

class Image;
class Slider;
class Widget;

/// The rows for the volumes of sound and music. A change is heard at once; saving it is up to the popup.
class VolumeSliders : public Component {
public:
    /// Builds both rows at the end of `column`.
    static VolumeSliders& Add(Widget column);
    /// Shows the stored volumes.
    void Refresh();

private:
    struct Row {
        Ref<Slider> slider;
        Ref<Image> icon;
    };

    std::array<Row, 2> rows;
};
