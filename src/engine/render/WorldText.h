#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Transform2D.h"
#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

#include <map>
#include <string>

class Camera;

/// Outlined rich text, centred on its node in the node's x and y, readable by a camera that looks along the node's z.
/// It is drawn over everything else that its camera sees.
class WorldText : public Drawable {
public:
    const std::string& text() const { return content; }
    void SetText(std::string_view text) { content = text; }
    /// Sets the type of `text` ahead of time, so that showing it later allocates nothing.
    void Prepare(const std::string& text);

    float fontSize = 4;  ///< World units to the em.
    /// Above 0, `fontSize` counts in the units of a screen this high instead, however far off the text is.
    float screenHeight = 0;
    /// `fontSize` counts in the units of the interface's canvas, however far off the text is.
    bool canvasUnits = false;
    /// It stays inside the clear part of the screen and apart from the others that do (see `TextSpread`).
    bool keepsClear = false;
    float wrapWidth = 0;  ///< In ems; 0 never wraps.
    Color color;
    Color outlineColor = Color::Hex(0x23204A);  ///< Clear for none.
    int sortingOrder = 0;                       ///< Higher ones are in front.

    /// Where it stood in the last frame that drew it, in screen pixels, with its outline.
    const Rect& drawnRect() const { return placedRect; }

private:
    friend class SceneView;

    void Submit(SceneView& view) override;
    /// Works out where `camera` would draw it; false if it would not show.
    bool Place(const Camera& camera);
    void Print(DrawList& list);
    void Typeset(TextLayout& layout, const std::string& text) const;

    Transform2D placed;
    TextLayout* placedLayout = nullptr;
    Rect placedRect;      ///< Before the shift, until the spread is done.
    Vector2 shift;        ///< Pixels, given by the spread.
    bool spread = false;  ///< It had a spot in the last frame.

    std::string content;
    TextLayout ownLayout;
    std::map<std::string, TextLayout> prepared;
};
