/*
 * Shows the debug screens as tabs of one popup. Build stores the debuggers and makes an empty page
 * slot for each; SelectPage fills a slot when its tab is first chosen and afterwards switches
 * between the pages. A debugger describes its page through the Screen interface, which KitScreen
 * turns into widgets in that page's column.
 */
#include "ui/publisher/DebugMenu.h"

#include "ui/kit/Kit.h"

namespace {

// Lives only while a page is being set up. The widgets it makes stay in the column, but a debugger
// must not hold on to the screen itself.
class KitScreen : public Screen {
public:
    explicit KitScreen(Widget column) : column(column) {}

    void Label(const std::string& text) override { column.Text(Raw(text), Style::note.Sized(34)).AlignLeft(); }

    void Label(const std::string& text, const std::string& value) override {
        Row(text).Text(Raw(value), Style::body.In(Theme::brown)).Literal().AlignRight();
    }

    void Button(const std::string& label, std::function<void()> action) override {
        column.Button(label, Role::info, Raw(label), std::move(action)).Height(Theme::minTap).Wide();
    }

    void Toggle(const std::string& label, bool value, std::function<void(bool)> onChange) override {
        // The leading colons are needed: inside this class plain Toggle means the method, not the
        // widget type.
        Row(label).Switch(label, std::move(onChange)).As<::Toggle>().isOn = value;
    }

private:
    Widget Row(const std::string& label) const {
        Widget row =
            column.Panel(Plate::row, "Row").Height(Theme::minTap).AsRow(Theme::gap, {28, 0, 28, Theme::thinLip});
        row.Text(Raw(label), Style::body).AlignLeft();
        return row;
    }

    Widget column;
};

}  // namespace

void DebugMenu::Build(std::span<const std::unique_ptr<CustomDebugger>> given) {
    debuggers = given;
    // Slots and debuggers share their index, which is also the index that the tabs pass to
    // SelectPage.
    pages.resize(debuggers.size());
    std::vector<Caption> titles;
    for (const auto& debugger : debuggers) titles.push_back(Raw(debugger->GetTitle()));

    Widget popup = MenuCanvas::Popup(
        node(), {.title = "debug_title", .onClose = [this] { Close(); }, .height = 1340, .layer = MenuLayer::debug});
    popup.Tabs(titles, [this](int index) { SelectPage(index); });
    list = popup.List().content();
    // Needs at least one debugger, and the list must already be set, because the page is built
    // into it.
    SelectPage(0);
}

void DebugMenu::SelectPage(int index) {
    const BuildScope scope;
    CustomDebugger& debugger = *debuggers[size_t(index)];
    Ref<Node>& page = pages[size_t(index)];
    // The destroyed page has to read as null in the next test; that is how a page that wants a
    // fresh setup gets rebuilt.
    if (page && debugger.ReSetupScreenOnShown()) page->Destroy();
    if (!page) {
        const Widget column = Widget(*list).Column(14);
        page = column;
        KitScreen screen(column);
        debugger.SetupScreen(screen);
    }
    // The page is a reference into this vector, so comparing addresses picks out exactly the
    // chosen slot.
    for (const Ref<Node>& each : pages)
        if (each) each->SetActive(&each == &page);
}
