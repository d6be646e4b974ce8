#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

/// Rich text in a rectangle. `color` is that of the letters where no tag gives one.
class Label : public Graphic {
public:
    /// Without the icon.
    const std::string& text() const;
    /// Costs nothing when the text is the same. Ends the tie to a term.
    void SetText(std::string_view text);
    /// Shows the term's translation, now and after every change of language.
    void SetTerm(std::string_view term);
    /// An icon that stands before whatever text it is given; the empty sprite for none.
    void SetIcon(Sprite icon);
    const Sprite& icon() const { return leadingIcon; }
    /// Makes `<sprite=0>` stand for this one.
    void SetSprite(Sprite sprite) { style.sprites.assign(1, sprite); }
    /// Counts the changes of its text.
    unsigned revision() const { return changes; }

    /// Up to date with the text, the style and the rectangle. Its origin is the rectangle's bottom left.
    const TextLayout& layout() const;

    void Arrange() override;
    void Paint(DrawList& list) override;

    TextStyle style;
    TextPaint paint;  ///< Its colour is taken from `color`.
    /// The rectangle takes the size of the text along that axis.
    bool fitsWidth = false, fitsHeight = false;

private:
    void Draw(DrawList& list, const Rect& area) override;
    void Store(std::string_view text) const;

    std::string boundTerm;
    Sprite leadingIcon;
    // A bound label looks its term up when it is next read, so a change of language costs hidden labels nothing.
    mutable std::string plain, withIcon;
    mutable int languageVersion = -1;
    mutable unsigned changes = 0;
    mutable TextLayout typeset;
};
