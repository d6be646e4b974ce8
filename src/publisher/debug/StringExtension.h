/*
 * Puts text on the system clipboard through the platform layer, which must already exist.
 */
#pragma once

#include "engine/platform/Platform.h"

namespace Ostrel {

struct StringExtension {
    static void CopyToClipboard(const std::string& text) { Platform::Instance->SetClipboard(text); }
};

}  // namespace Ostrel

using Ostrel::StringExtension;
