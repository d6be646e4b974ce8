#pragma once

#include "engine/scene/Component.h"

class Image;
class Slider;
class Widget;

/// The rows for the volumes of sound and music. A change is heard at once; saving it is up to the popup.
class VolumeSliders : public Component {
public:
    enum Volume { sound, music };

    /// Builds both rows at the end of `column`. Each slider's change goes to its popup's handler.
    static VolumeSliders& Add(Widget column, std::function<void(float)> onSound, std::function<void(float)> onMusic);
    /// Shows the stored volumes.
    void Refresh();
    /// Stores one, shows it, and lets the players hear it.
    void SetVolume(Volume volume, float value);

private:
    struct Row {
        Ref<Slider> slider;
        Ref<Image> icon;
    };

    std::array<Row, 2> rows;
};
