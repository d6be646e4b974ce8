/*
 * Restyles every tab's button and label to mark one as chosen; an index out of range leaves all of
 * them flat.
 */
#include "ui/kit/TabBar.h"

#include "ui/kit/Widget.h"

void TabBar::Select(int index) {
    current = index;
    for (int i = 0; i < int(tabs.size()); ++i) {
        tabs[i]->role = i == index ? Role::primary : Role::none;
        Widget(tabs[i]->node()).Styled(i == index ? Style::label : Style::item.In(Theme::brown));
    }
}
