#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Button.h"

class Label;

/// One line that the player types. Editing starts with a tap and ends with Enter, Escape or a tap elsewhere. While it
/// is edited, a press places the caret, a sideways drag selects, and Ctrl+A selects everything.
class TextField : public Button {
public:
    /// Asked for each typed or pasted character, with the text so far and the place where it would go.
    using Validator = std::function<bool(const std::string& text, int position, char32_t character)>;

    std::string text() const;
    /// Skips the validator and calls nobody.
    void SetText(std::string_view text);
    bool isEditing() const { return editing; }
    void BeginEditing();
    int length() const { return int(characters.size()); }
    /// Selects the characters from `from` up to `to`, which the next typing replaces; the caret goes to `to`.
    void Select(int from, int to);
    std::string selectedText() const;

    void OnPress(Vector2 point) override;
    void OnTap(Vector2 point) override;
    bool TakesDrag(Vector2 direction) const override;
    void OnDrag(Vector2 point) override;
    void OnKeys() override;
    void OnFocusLost() override;
    /// Draws the focus ring, the selection and the caret.
    void Enclose(DrawList& list) override;

    Validator validator;
    int characterLimit = 64;
    std::function<void(const std::string&)> onEndEdit;  ///< However the editing ended.
    std::function<void(const std::string&)> onSubmit;   ///< After `onEndEdit`, if Enter ended it.
    std::function<void()> onChanged;                    ///< After any change of the text, the selection or the editing.
    std::function<void()> onRefused;  ///< A typed or pasted character was turned away, by the limit or the validator.
    Ref<Label> label;                 ///< On a child; shows the text.
    Ref<Label> placeholder;           ///< Shown while the field is empty.
    Color ringColor{1, 1, 1, 0};      ///< Around the field while it is edited.
    float ringWidth = 0, ringRadius = 0;

private:
    void OnDisabled() override;
    void Insert(std::string_view typed);
    /// False when nothing was selected.
    bool EraseSelection();
    int IndexAt(Vector2 point) const;
    void Show();

    std::u32string characters;
    std::string composition;  ///< Shown at the caret until the input method commits it.
    int caret = 0;
    int anchor = 0;  ///< The other end of the selection; the caret when nothing is selected.
    bool editing = false;
    double lastEdit = 0;  ///< The caret blinks from this moment on.
};
