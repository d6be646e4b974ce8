/*
 * Types, pastes and selects in a single text field through fed keys, and checks both its text and
 * its callbacks. The two callbacks set up by the fixture append to one string, which makes their
 * order visible: ending the edit comes before submitting. Tests focus the field with a tap before
 * typing, since characters typed without focus are dropped.
 */
#include "engine/input/Input.h"
#include "engine/ui/InterfaceFixture.h"

namespace {

struct UiTextField : InterfaceFixture {
    UiTextField() {
        field.onEndEdit = [this](const std::string& text) { heard += "end:" + text; };
        field.onSubmit = [this](const std::string&) { heard += " submit"; };
    }
    // All keys are fed before a single step, so the field has to work through them in order within
    // one frame.
    void Press(std::initializer_list<Key> keys) {
        for (Key key : keys) Input::Instance->FeedKey(key);
        driver.Step();
    }

    TextField& field = root.TextField("Name").Width(800).As<TextField>();
};

TEST_F(UiTextField, EditsByCharacterOnlyWhileItHasTheFocus) {
    driver.Type("lost");
    driver.Tap("Name");
    driver.Type("Ёж<s>猫");
    // Removes the last character, does nothing at the very start, then steps over the first letter
    // and deletes the second. What remains is the first letter and the tag, with the caret between
    // them.
    Press({Key::backspace, Key::home, Key::backspace, Key::right, Key::del});
    // Text still being composed shows in the label at the caret but is not part of the value: it
    // is gone from what the end of the edit reports.
    Input::Instance->FeedComposition("ね");
    driver.Step();
    EXPECT_EQ(field.label->text(), "Ёね<s>");
    // Literal style keeps the typed tag visible as characters instead of markup.
    EXPECT_TRUE(field.label->style.literal);
    Press({Key::enter});
    driver.Type("late");
    EXPECT_EQ(heard, "end:Ё<s> submit");
    EXPECT_EQ(field.label->text(), "Ё<s>");
}

TEST_F(UiTextField, PastedTextPassesTheValidatorAndTheLimit) {
    field.characterLimit = 4;
    // Asked for each character with the text so far: the b right after a is refused, the line
    // break is dropped, and c, b and d fill the limit of four.
    field.validator = [](const std::string& text, int, char32_t next) { return !(text.ends_with("a") && next == 'b'); };
    Platform::Instance->SetClipboard("ab\ncbdefg");
    driver.Tap("Name");
    Press({Key::paste});
    EXPECT_EQ(field.text(), "acbd");
}

TEST_F(UiTextField, ASelectionByKeysOrByDragIsReplacedCopiedAndCut) {
    driver.Tap("Name");
    driver.Type("hello world");
    Press({Key::selectAll, Key::copy});
    EXPECT_EQ(Platform::Instance->clipboard(), "hello world");
    driver.Type("bye");
    EXPECT_EQ(field.text(), "bye");

    // From past the end of the text to its start, and cut.
    const Rect line = field.label->rect().worldRect();
    driver.Drag({line.max.x - 2, line.center().y}, {line.min.x + 1, line.center().y});
    EXPECT_EQ(field.selectedText(), "bye");
    Press({Key::cut});
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(Platform::Instance->clipboard(), "bye");
    Press({Key::paste, Key::paste, Key::home});
    // The text is now "byebye". Removing characters 1 to 3 leaves "bye" with the caret at 1, and
    // one step right puts the mark before the e.
    field.Select(1, 4);
    Press({Key::backspace, Key::right});
    driver.Type("!");
    EXPECT_EQ(field.text(), "by!e");
}

TEST_F(UiTextField, ACharacterTurnedAwayIsReportedOnce) {
    field.characterLimit = 4;
    field.onRefused = Note("refused ");
    driver.Tap("Name");
    driver.Type("abc");
    EXPECT_EQ(heard, "");
    // The d still fits; e, f and g do not, and the three together make one report.
    driver.Type("defg");
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_EQ(heard, "refused ");
}

TEST_F(UiTextField, EditingEndsWithATapElsewhereOrWhenHidden) {
    driver.Tap("Name");
    driver.Type("a");
    driver.Tap(Vector2{10, 10});
    driver.Tap("Name");
    // The second edit continues the kept text, so it ends with "ab". Neither way of leaving counts
    // as a submit.
    driver.Type("b");
    root.As<Canvas>().SetEnabled(false);
    driver.Step(2);
    EXPECT_EQ(heard, "end:aend:ab");
}

}  // namespace
