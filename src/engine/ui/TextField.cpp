/*
 * Edits text as code points, with a selection between `anchor` and `caret`. A tap begins editing,
 * presses and drags place the caret, and OnKeys applies typed text and then keys; Show rebuilds
 * the label from the result. Text still being composed is kept apart in `composition` and shown at
 * the caret, outside `characters`. Enclose draws the ring, the selection and the blinking caret.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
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
    anchor = caret = length();
    Show();
}

void TextField::BeginEditing() {
    Interface::Instance->SetFocus(this);
    Platform::Instance->StartTextInput(rect().worldRect());
    editing = true;
    anchor = caret = length();
    Show();
}

void TextField::Select(int from, int to) {
    anchor = std::clamp(from, 0, length());
    caret = std::clamp(to, 0, length());
    Show();
}

std::string TextField::selectedText() const {
    const auto [from, to] = std::minmax(anchor, caret);
    return Unicode::Encode(std::u32string_view(characters).substr(size_t(from), size_t(to - from)));
}

int TextField::IndexAt(Vector2 point) const {
    if (!label) return caret;
    const RectTransform& line = label->rect();
    // Composed text makes the label longer than `characters`, hence the clamp.
    return std::clamp(label->layout().IndexAt(line.ToLocal(point) - line.rect().min), 0, length());
}

void TextField::OnPress(Vector2 point) {
    // The press that opens the field does nothing here; OnTap begins editing with the caret at the
    // end.
    if (!editing || !interactable()) return;
    anchor = caret = IndexAt(point);
    Show();
}

void TextField::OnTap(Vector2) {
    if (interactable() && !editing) BeginEditing();
}

bool TextField::TakesDrag(Vector2 direction) const {
    return editing && std::abs(direction.x) > std::abs(direction.y);
}

void TextField::OnDrag(Vector2 point) {
    // `anchor` stays where the press put it, so the drag selects.
    caret = IndexAt(point);
    Show();
}

void TextField::OnKeys() {
    const Input& input = *Input::Instance;
    // Show restarts the blinking, so a frame without input must not reach it.
    if (input.typedText().empty() && input.keys().empty() && input.composition() == composition) return;

    Insert(input.typedText());
    composition = input.composition();
    for (const Key key : input.keys()) {
        const int end = length();
        const auto moveTo = [&](int place) { anchor = caret = std::clamp(place, 0, end); };
        switch (key) {
        case Key::backspace:
            if (!EraseSelection() && caret > 0) characters.erase(size_t(--caret), 1), anchor = caret;
            break;
        case Key::del:
            // Erasing at the very end is allowed and removes nothing.
            if (!EraseSelection()) characters.erase(size_t(caret), 1);
            break;
        // With a selection the arrows go to its edge on that side instead of moving one step.
        case Key::left: moveTo(anchor != caret ? std::min(anchor, caret) : caret - 1); break;
        case Key::right: moveTo(anchor != caret ? std::max(anchor, caret) : caret + 1); break;
        case Key::home: moveTo(0); break;
        case Key::end: moveTo(end); break;
        case Key::selectAll: anchor = 0, caret = end; break;
        case Key::copy:
        case Key::cut:
            if (anchor != caret) Platform::Instance->SetClipboard(selectedText());
            if (key == Key::cut) EraseSelection();
            break;
        case Key::paste: Insert(Platform::Instance->clipboard()); break;
        case Key::enter:
        case Key::escape:
            Interface::Instance->SetFocus(nullptr);
            if (key == Key::enter && onSubmit) onSubmit(text());
            // Keys that came after this one in the same frame are dropped.
            return;
        default: break;
        }
    }
    Show();
}

bool TextField::EraseSelection() {
    if (anchor == caret) return false;
    const auto [from, to] = std::minmax(anchor, caret);
    characters.erase(size_t(from), size_t(to - from));
    // std::minmax gives references, so `from` and `to` stand for these two fields, and `to` may
    // change here.
    anchor = caret = from;
    return true;
}

void TextField::Insert(std::string_view typed) {
    if (typed.empty()) return;
    // Goes first, so the selected characters free their room under the limit.
    EraseSelection();
    bool refused = false;
    for (const char32_t character : Unicode::Decode(typed)) {
        if (Unicode::IsControl(character)) continue;
        // Pasting "xyz" after "abcd" with a limit of 5 keeps x and refuses y and z, yet
        // `onRefused` runs once. The validator sees the characters already taken from the same
        // input.
        if (length() >= characterLimit || (validator && !validator(text(), caret, character))) {
            refused = true;
            continue;
        }
        characters.insert(size_t(caret++), 1, character);
    }
    anchor = caret;
    if (refused && onRefused) onRefused();
}

void TextField::OnFocusLost() {
    // Clearing the flag within the test keeps the ending, and `onEndEdit`, to one run per edit.
    if (!std::exchange(editing, false)) return;
    Platform::Instance->StopTextInput();
    composition.clear();
    anchor = caret;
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
    if (label) {
        const std::u32string_view all = characters;
        label->style.literal = true;
        label->SetText(Unicode::Encode(all.substr(0, size_t(caret))) + composition +
                       Unicode::Encode(all.substr(size_t(caret))));
    }
    // Runs for caret moves and focus changes too, not just for new text.
    if (onChanged) onChanged();
}

void TextField::Enclose(DrawList& list) {
    constexpr float caretWidth = 4, blinkSeconds = 1, selectionAlpha = 0.25f;
    if (!editing) return;
    if (ringWidth > 0) {
        const Rect area = rect().rect();
        const Rect around{area.min - ringWidth, area.max + ringWidth};
        list.Box(around, {Fill::None(), Radii(ringRadius + ringWidth), Outline{ringWidth, ringColor}});
    }
    if (!label) return;
    const Vector2 origin = Vector2{label->node().localPosition()} + label->rect().rect().min;
    if (anchor != caret && composition.empty()) {
        const auto [from, to] = std::minmax(anchor, caret);
        const Rect start = label->layout().CaretAt(from), end = label->layout().CaretAt(to);
        const Color shade = label->color.WithAlpha(selectionAlpha);
        // Takes its height from the first caret, so it suits a single line.
        list.Box({origin + start.min, origin + Vector2{end.max.x, start.max.y}}, {shade});
    }
    // Counted from the last Show, so the caret is visible for half a second after each change.
    if (Repeat(float(Time::unscaledTime() - lastEdit), blinkSeconds) > blinkSeconds / 2) return;
    const Rect place = label->layout().CaretAt(caret + (composition.empty() ? 0 : Unicode::Length(composition)));
    list.Line(origin + place.min, origin + place.max, caretWidth, label->color);
}
