#pragma once

class SkinsManager;

/// Hands over the templates of both holidays' decorations, which are models of the kit.
void StockHolidayDecorations(SkinsManager& skins);
