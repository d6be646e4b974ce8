#pragma once

#include "ui/kit/Widget.h"

/// An icon and a name; the caller adds the control, which takes the rest of the row.
inline Widget AddSettingRow(Widget column, std::string_view icon, const char* term) {
    Widget row = column.Panel(Plate::well, "Row").Height(124).AsRow(18, {20, 0});
    row.Icon(icon, 80);
    row.Text(term, Style::item).Size(250, 100).AlignLeft();
    return row;
}
