#pragma once

/// The application's version, as "1.2.3".
extern const char* const gameVersion;
