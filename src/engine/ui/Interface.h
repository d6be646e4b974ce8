#pragma once

#include "engine/core/Service.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Control.h"

class Canvas;
struct Touch;

/// Runs the canvases: hands them the player's input when a frame begins, and lays them out and paints them when it
/// ends. Points are screen pixels.
class Interface : public System, public Service<Interface> {
public:
    /// The element that a tap there would land on, or null.
    Element* Raycast(Vector2 point);
    bool IsOverInterface(Vector2 point) { return Raycast(point); }
    /// The control that would get that tap, or null.
    Control* ControlAt(Vector2 point);

    bool inputEnabled() const { return takesInput; }
    /// While it is off no control hears anything, and fingers that were down are forgotten.
    void SetInputEnabled(bool value) { takesInput = value; }

    /// The control that gets the keys. It loses them to a press elsewhere, and when it goes out of sight.
    Control* focus() const { return focused; }
    void SetFocus(Control* control);

    /// Lays out everything on show now, rather than at the end of the frame.
    void LayOut();
    /// Those that are switched on, back to front.
    std::span<Canvas* const> shownCanvases();
    /// What the last frame painted.
    const DrawList& drawList() const { return list; }

    void BeginFrame() override;
    void EndFrame() override;
    void Draw() override;

private:
    friend class Canvas;

    struct Finger {
        int id;
        Vector2 start;
        Ref<Node> target;  ///< What it came down on.
        Ref<Control> pressed, dragged;
    };

    void Press(const Touch& touch);
    void Move(Finger& finger, Vector2 point);
    void Lift(const Finger& finger, std::optional<Vector2> tapAt);
    void Paint(RectTransform& rect);

    std::vector<Canvas*> canvases;
    int lastRank = 0;
    std::vector<Finger> fingers;
    Ref<Control> focused;
    bool takesInput = true;
    DrawList list;
};
