#pragma once

#include "engine/scene/Component.h"
#include "ui/frame/IRVItem.h"
#include "ui/kit/Widget.h"

class Label;

/// Makes `<sprite=0>` in the label on its node the video icon, or the skip ticket while the player holds one.
class RVItemText : public Component, public IRVItem {
public:
    /// With `leadsText` that icon also stands before whatever the label says.
    explicit RVItemText(bool leadsText = false) : leadsText(leadsText) {}
    /// Adds one to the first label on or below `widget`, and returns `widget`.
    static Widget On(Widget widget, bool leadsText = false);

    void PrepareRV() override;
    void RefreshRV() override;

private:
    void OnCreated() override { PrepareRV(); }

    Ref<Label> text;
    bool leadsText;
};

/// A button in the videos' colour, whose caption follows the video icon or the skip ticket.
Widget VideoButton(Widget parent, std::string name, const Caption& caption, Widget::Action action);
