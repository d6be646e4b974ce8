#pragma once

#include "engine/platform/Platform.h"
#include "engine/ui/LinkArea.h"

namespace Ostrel {

/// Opens the tapped `<link=address>` of the label on its node. The platform takes only http and https addresses.
class HyperLinkOpener : public LinkArea {
public:
    HyperLinkOpener() : LinkArea([](const std::string& address) { Platform::Instance->OpenUrl(address); }) {}
};

}  // namespace Ostrel

using Ostrel::HyperLinkOpener;
