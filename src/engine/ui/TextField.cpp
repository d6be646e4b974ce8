#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

std::string TextField::text() const {
    return Unicode::Encode(characters);
}

void TextField::SetText(std::string_view text) {
    characters = Unicode::Decode(text);
    caret = int(characters.size());
    Show();
}

void TextField::BeginEditing() {
    Interface::Instance->SetFocus(this);
    Platform::Instance->StartTextInput(rect().worldRect());
    editing = true;
    caret = int(characters.size());
    Show();
}

void TextField::OnTap(Vector2 point) {
    if (!interactable()) return;
    if (!editing) return BeginEditing();
    if (!label) return;
    const RectTransform& line = label->rect();
    caret = std::min(label->layout().IndexAt(line.ToLocal(point) - line.rect().min), int(characters.size()));
    Show();
}

void TextField::OnKeys() {
    const Input& input = *Input::Instance;
    if (input.typedText().empty() && input.keys().empty() && input.composition() == composition) return;

    Insert(input.typedText());
    composition = input.composition();
    for (const Key key : input.keys()) {
        const int length = int(characters.size());
        switch (key) {
        case Key::backspace:
            if (caret > 0) characters.erase(--caret, 1);
            break;
        case Key::del: characters.erase(caret, 1); break;
        case Key::left: caret = std::max(caret - 1, 0); break;
        case Key::right: caret = std::min(caret + 1, length); break;
        case Key::home: caret = 0; break;
        case Key::end: caret = length; break;
        case Key::paste: Insert(Platform::Instance->clipboard()); break;
        case Key::enter:
        case Key::escape:
            Interface::Instance->SetFocus(nullptr);
            if (key == Key::enter && onSubmit) onSubmit(text());
            return;
        default: break;
        }
    }
    Show();
}

void TextField::Insert(std::string_view typed) {
    for (const char32_t character : Unicode::Decode(typed)) {
        if (int(characters.size()) >= characterLimit) return;
        if (Unicode::IsControl(character) || (validator && !validator(text(), caret, character))) continue;
        characters.insert(caret++, 1, character);
    }
}

void TextField::OnFocusLost() {
    if (!std::exchange(editing, false)) return;
    Platform::Instance->StopTextInput();
    composition.clear();
    Show();
    if (onEndEdit) onEndEdit(text());
}

void TextField::OnDisabled() {
    // The focus, and with it `onEndEdit`, goes in the next frame, if the field is still there.
    if (editing) Platform::Instance->StopTextInput();
}

void TextField::Show() {
    lastEdit = Time::unscaledTime();
    if (placeholder) placeholder->SetEnabled(characters.empty() && !editing);
    if (!label) return;
    const std::u32string_view all = characters;
    label->style.literal = true;
    label->SetText(Unicode::Encode(all.substr(0, caret)) + composition + Unicode::Encode(all.substr(caret)));
}

void TextField::Enclose(DrawList& list) {
    constexpr float caretWidth = 4, blinkSeconds = 1;
    if (!editing || !label || Repeat(float(Time::unscaledTime() - lastEdit), blinkSeconds) > blinkSeconds / 2) return;
    const Vector2 origin = Vector2{label->node().localPosition()} + label->rect().rect().min;
    const Rect place = label->layout().CaretAt(caret + (composition.empty() ? 0 : Unicode::Length(composition)));
    list.Line(origin + place.min, origin + place.max, caretWidth, label->color);
}
