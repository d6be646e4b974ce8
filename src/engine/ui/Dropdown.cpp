/*
 * Ties the open list to the focus: a tap takes the focus and builds the sheet, and whatever ends
 * the focus destroys it through `OnFocusLost`. A choice, the escape key and a tap beside the list
 * therefore all close it by clearing the focus.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace {

constexpr float listGap = 8, windowMargin = 24;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    entries = std::move(options);
    SetValue(chosen);
}

void Dropdown::SetValue(int index) {
    // With no entries the inner `min` gives -1 and the outer `max` makes it 0, an index that must
    // not be read; the next line checks for that.
    chosen = std::max(0, std::min(index, int(entries.size()) - 1));
    if (caption) caption->SetText(entries.empty() ? "" : entries[chosen]);
}

void Dropdown::Choose(int index) {
    const int before = chosen;
    Interface::Instance->SetFocus(nullptr);
    SetValue(index);
    if (chosen != before && onChanged) onChanged(chosen);
}

void Dropdown::OnTap(Vector2) {
    if (!interactable() || sheet || !fillList) return;
    Interface::Instance->SetFocus(this);

    // At the top of the canvas, where no mask cuts it and nothing covers it.
    RectTransform* top = &rect();
    while (top->parent()) top = top->parent();
    RectTransform& cover = top->AddChild("Options");
    sheet = cover.node();
    // Added before the list, so it lies behind it and gets the taps that nothing in the list
    // takes.
    cover.AddChild("Dismiss").node().Add<Button>([] { Interface::Instance->SetFocus(nullptr); });

    const Rect own{cover.ToLocal(rect().worldRect().min), cover.ToLocal(rect().worldRect().max)};
    RectTransform& list = cover.AddChild("List");
    list.SetAnchors({0.5f, 0.5f});
    list.Place(own);
    fillList(list);
    list.LayOut();
    const float height = list.size().y;
    // The list hangs below the dropdown unless it would pass the margin. With the cover's bottom
    // at -960, the dropdown's at -600 and a height of 500, -1108 is raised to -936.
    const float bottom = std::max(own.min.y - listGap - height, cover.rect().min.y + windowMargin);
    list.Place({{own.min.x, bottom}, {own.max.x, bottom + height}});
}

void Dropdown::OnKeys() {
    if (Input::Instance->Pressed(Key::escape)) Interface::Instance->SetFocus(nullptr);
}

void Dropdown::OnFocusLost() {
    if (sheet) sheet->Destroy();
}
