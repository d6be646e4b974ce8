/*
 * Checks the debug pages by having them build themselves on a recording screen, which keeps their
 * rows as text and their callbacks by label. A test compares the rows, works a switch or button by
 * its name and then looks at the library's state or the clipboard. Both pages are also opened
 * without an ad library, when they must still draw.
 */
#include "engine/platform/Platform.h"
#include "publisher/PublisherRig.h"
#include "publisher/debug/PyxContextSDKDebuggerScreen.h"
#include "publisher/debug/PyxDebuggerScreen.h"

namespace {

/// Writes each row as one line and keeps the switches and buttons to be worked by name.
class RecordedScreen : public Screen {
public:
    void Label(const std::string& text) override { rows += "# " + text + "\n"; }
    void Label(const std::string& text, const std::string& value) override { rows += text + ": " + value + "\n"; }
    void Button(const std::string& label, std::function<void()> action) override {
        rows += "[" + label + "]\n";
        actions[label] = std::move(action);
    }
    void Toggle(const std::string& label, bool value, std::function<void(bool)> onChange) override {
        rows += label + (value ? " (on)\n" : " (off)\n");
        switches[label] = std::move(onChange);
    }

    // Nothing empties it, so a page that is set up a second time needs a fresh screen.
    std::string rows;
    // A label used twice keeps its last action. Looking up a label that no row has gives an empty
    // function, and calling that throws, so a misspelt name fails the test.
    std::map<std::string, std::function<void()>> actions;
    std::map<std::string, std::function<void(bool)>> switches;
};

using DebugScreensTest = PublisherRig;

TEST_F(DebugScreensTest, TestAdsSwitchedOnReachTheLibraryBeforeItStartsNextTime) {
    Start();
    PyxDebuggerScreen page;
    RecordedScreen screen;
    page.SetupScreen(screen);
    EXPECT_EQ(screen.rows, "# Status\nPYX Initialized: Yes\n# Debug Settings\nEnable Test Ads (off)\n"
                           "Enable Debug Mode (off)\n[Copy SDK Info]\n");
    screen.switches["Enable Test Ads"](true);
    EXPECT_TRUE(LibraryState()["testMode"]);
    screen.actions["Copy SDK Info"]();
    EXPECT_EQ(ParseJson(Platform::Instance->clipboard())["testMode"], true);

    // The switch must be stored, not just passed on: the new run has to read it back to have test
    // mode on.
    Start();
    EXPECT_TRUE(LibraryState()["testMode"]);
    RecordedScreen again;
    page.SetupScreen(again);
    EXPECT_NE(again.rows.find("Enable Test Ads (on)"), std::string::npos);
}

TEST_F(DebugScreensTest, WithoutAnAdLibraryNothingIsCopied) {
    Start(false, {.adLibrary = false});
    // A marker, which stays only if the button writes nothing at all.
    Platform::Instance->SetClipboard("before");
    PyxDebuggerScreen page;
    RecordedScreen screen;
    page.SetupScreen(screen);
    EXPECT_NE(screen.rows.find("PYX Initialized: No"), std::string::npos);
    screen.actions["Copy SDK Info"]();
    EXPECT_EQ(Platform::Instance->clipboard(), "before");

    PyxContextSDKDebuggerScreen context;
    RecordedScreen signals;
    context.SetupScreen(signals);
    EXPECT_EQ(signals.rows, "# Status\nInitialized: No\n# Kesterhold Settings\nEnabled: Yes\nDelay: 150 ms\n# Infos\n"
                            "SDK Version: \nGolden Signals: {}\n[Copy Golden Signals]\n");
    signals.actions["Copy Golden Signals"]();
    // Here the empty object is copied and replaces the marker, unlike on the page above.
    EXPECT_EQ(Platform::Instance->clipboard(), "{}");
}

}  // namespace
