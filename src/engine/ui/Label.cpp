/*
 * Shows fixed text or a term's translation, typeset when it is read. The setters just store values
 * or mark them stale; text() fetches a stale translation, layout() puts the icon in front and
 * typesets for the current rectangle, and Arrange and Draw both go through layout(). The caches
 * are mutable, so even the const readers write to them.
 */
#include "engine/ui/Label.h"

#include "engine/locale/Localization.h"

#include <fmt/format.h>

const std::string& Label::text() const {
    if (!boundTerm.empty() && languageVersion != Localization::Instance->version()) {
        languageVersion = Localization::Instance->version();
        Store(Localization::Instance->Translate(boundTerm));
    }
    return plain;
}

void Label::Store(std::string_view text) const {
    if (text == plain) return;
    plain = text;
    withIcon.clear();
    ++changes;
}

void Label::SetText(std::string_view text) {
    boundTerm.clear();
    Store(text);
}

void Label::SetTerm(std::string_view term) {
    if (term.empty()) return SetText({});
    if (term == boundTerm) return;
    boundTerm = term;
    // Makes the next text() look the term up even if the language has stayed the same.
    languageVersion = -1;
}

void Label::SetIcon(Sprite icon) {
    leadingIcon = icon;
    withIcon.clear();
}

const TextLayout& Label::layout() const {
    // Must come first: it may store a new translation, which empties `withIcon`.
    const std::string& words = text();
    if (leadingIcon && withIcon.empty()) {
        withIcon = fmt::format("<sprite={}>{}{}", leadingIcon.name(), words.empty() ? "" : " ", words);
    }
    const Vector2 size = rect().size();
    // A fitted axis is left unbounded, or Arrange would limit the text by the size it gave it
    // before.
    typeset.Set(leadingIcon ? withIcon : words, style,
                {fitsWidth ? TextLayout::unbounded : size.x, fitsHeight ? TextLayout::unbounded : size.y});
    return typeset;
}

void Label::Arrange() {
    if (!fitsWidth && !fitsHeight) return;
    const Vector2 wanted = layout().size(), size = rect().size();
    rect().SetSize({fitsWidth ? wanted.x : size.x, fitsHeight ? wanted.y : size.y});
}

void Label::Paint(DrawList& list) {
    // Not through the tint, which would also colour the icons and the outline.
    Draw(list, rect().rect());
}

void Label::Draw(DrawList& list, const Rect& area) {
    if (!list.IsVisible(Insets{-style.size}.Inside(area))) return;
    paint.color = color;
    layout().Draw(list, area.min, paint);
}
