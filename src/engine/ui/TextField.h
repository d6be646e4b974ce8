#pragma once

#include "engine/ui/Button.h"

class Label;

/// One line that the player types. Editing starts with a tap and ends with Enter, Escape or a tap elsewhere.
class TextField : public Button {
public:
    /// Asked for each typed or pasted character, with the text so far and the place where it would go.
    using Validator = std::function<bool(const std::string& text, int position, char32_t character)>;

    std::string text() const;
    /// Skips the validator and calls nobody.
    void SetText(std::string_view text);
    bool isEditing() const { return editing; }
    void BeginEditing();

    void OnTap(Vector2 point) override;
    void OnKeys() override;
    void OnFocusLost() override;
    /// Draws the caret.
    void Enclose(DrawList& list) override;

    Validator validator;
    int characterLimit = 64;
    std::function<void(const std::string&)> onEndEdit;  ///< However the editing ended.
    std::function<void(const std::string&)> onSubmit;   ///< After `onEndEdit`, if Enter ended it.
    Ref<Label> label;                                   ///< On a child; shows the text.
    Ref<Label> placeholder;                             ///< Shown while the field is empty.

private:
    void OnDisabled() override;
    void Insert(std::string_view typed);
    void Show();

    std::u32string characters;
    std::string composition;  ///< Shown at the caret until the input method commits it.
    int caret = 0;
    bool editing = false;
    double lastEdit = 0;  ///< The caret blinks from this moment on.
};
