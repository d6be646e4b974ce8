#pragma once

/// The first three open loot cases; a fortune key pays for one spin of the wheel.
enum class KeyType { simple, epic, super, fortune };
