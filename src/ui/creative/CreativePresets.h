#pragma once

#include "engine/scene/Component.h"

#include <span>

class CreativeTopMenu;
class Label;
class Slider;
class TabBar;
class Widget;

/// One tab of the capture panel: a few values, of which the preferences keep three sets.
class CreativePresets : public Component {
public:
    struct Value {
        const char* key;  ///< In the preferences it is followed by the preset's number.
        const char* term;
        float min, max, neutral;
        void (*apply)(float value);
        void (CreativeTopMenu::*change)(float value);  ///< The panel's handler of its slider.
        bool whole = false;
    };
    struct Group {
        const char* presetKey;
        std::span<const Value> values;
        void (CreativeTopMenu::*select)(int preset);  ///< The panel's handlers of the preset buttons
        void (CreativeTopMenu::*reset)(int slider);   ///< and of the sliders' reset buttons.
        bool seeded = true;  ///< The first start writes the neutral values; without, absent keys read as neutral.
    };

    static const Group background, camera, player;

    explicit CreativePresets(const Group& group) : group(group) {}
    /// Builds the presets' buttons and a slider for each value at the end of `page`.
    static CreativePresets& Add(Widget page, const Group& group);

    /// Takes up the stored preset.
    void Restore();
    void SelectPreset(int id);
    /// Stores the value of that slider for the preset, and applies the preset again.
    void Change(int slider, float amount);
    void Reset(int slider);
    /// Applies the preset's values and shows them on the sliders.
    void RefreshValues();

private:
    static constexpr int presetCount = 3;

    struct Row {
        Ref<Slider> slider;
        Ref<Label> number;
    };

    static void Store(const Value& value, int id, float amount);

    const Group& group;
    int preset = 0;
    Ref<TabBar> marks;
    std::vector<Row> rows;
};
