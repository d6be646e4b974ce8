#pragma once

#include "publisher/services/PrivacyService.h"
#include "ui/publisher/PassingMenu.h"

/// A switch for each consent. A change is kept as soon as it is made.
class PrivacyPopup : public PassingMenu {
public:
    void Build(PrivacyService& privacy);
};
