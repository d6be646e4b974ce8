#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Control;
class Label;

/// What is on show, for tools and tests that play the game. Things that are faded out do not count; those that are
/// covered or scrolled out of sight do.
namespace InterfaceSurvey {

struct ShownButton {
    Ref<Button> button;
    std::string path;
    std::optional<Vector2> tapPoint;  ///< Where a tap would reach it; none if it is covered or out of sight.
};

/// Back to front, whether interactable or not.
std::vector<ShownButton> Buttons();
std::vector<Label*> Labels();
/// The labels whose text does not fit, and those with characters that no font has.
std::vector<Label*> OverflowingLabels();
std::vector<Label*> LabelsLackingGlyphs();

/// Whether `path` ends with the last name of `pattern` and has its other names before that, in order: so
/// "Settings/Close" matches "Menus/Settings/Front/Column/Popup/Close".
bool PathMatches(std::string_view path, std::string_view pattern);
/// The frontmost control whose path matches, one within reach before any other; null if none is on show.
Control* FindControl(std::string_view pattern);
std::optional<Vector2> TapPoint(Control& control);
/// Scrolls the lists that hold it until it is in sight.
void ScrollTo(Control& control);

}  // namespace InterfaceSurvey
