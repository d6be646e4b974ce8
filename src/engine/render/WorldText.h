#pragma once

#include "engine/core/Color.h"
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
    float wrapWidth = 0;  ///< In ems; 0 never wraps.
    Color color;
    Color outlineColor = Color::Hex(0x23204A);  ///< Clear for none.
    int sortingOrder = 0;                       ///< Higher ones are in front.

private:
    friend class SceneView;

    void Submit(SceneView& view) override;
    void Print(DrawList& list, const Camera& camera);
    void Typeset(TextLayout& layout, const std::string& text) const;

    std::string content;
    TextLayout ownLayout;
    std::map<std::string, TextLayout> prepared;
};
