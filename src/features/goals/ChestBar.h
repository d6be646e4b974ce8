#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "features/goals/BarChest.h"

#include <array>
#include <functional>

class Image;
class Label;
class ProgressBar;
class RectTransform;
class Widget;

/// A bar that fills with task points or videos, past seven chests.
class ChestBar : public Component {
public:
    static constexpr int chestCount = 7;
    static constexpr Vector3 tooltipOffset{0, 45, 0};

    /// Its buttons are "Chest0" to "Chest6". `Chest` is made from `BarChest`; `opened` follows every claim.
    template <class Chest>
    static ChestBar& Add(Widget column, std::function<void()> opened);

    /// The player has `count` of what `icon` shows, and every `perChest` of them open a chest.
    void Show(std::string_view icon, int count, int perChest);
    template <class Chest>
    Chest& ChestOf(int id) const {
        return static_cast<Chest&>(*chests[id]);
    }
    /// Null when none is ready.
    RectTransform* FirstReadyChest() const;

private:
    /// The fill at every half chest. The chests stand at the even entries, with more room around the big ones.
    static constexpr std::array<float, 2 * chestCount + 1> sliderOffsets{
        0, 0.033f, 0.107f, 0.179f, 0.249f, 0.327f, 0.397f, 0.469f, 0.564f, 0.635f, 0.699f, 0.773f, 0.870f, 0.914f, 1};

    static bool IsBig(int id) { return id == 3 || id == 6; }

    std::array<Ref<BarChest>, chestCount> chests;
    Ref<ProgressBar> slider;
    Ref<Image> imgScore;
    Ref<Label> text_total;
};
