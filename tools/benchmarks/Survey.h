#pragma once

/// Blasts every level and prints them as a table, the one whose frames cost most first.
void SurveyLevels();
