/*
 * Defines the version string, taken from the macro TOPPLETOWN_VERSION.
 */
#include "app/Version.h"

const char* const gameVersion = TOPPLETOWN_VERSION;
