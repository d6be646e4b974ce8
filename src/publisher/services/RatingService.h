#pragma once

#include "publisher/facade/PublisherServices.h"

namespace Ostrel {

class IPublisherScreens;

/// Asks for a rating once in the life of an install, when the player has won enough to have an opinion.
class RatingService : public IRatingService {
public:
    static constexpr int winsNeeded = 10;

    explicit RatingService(IPublisherScreens& screens) : screens(screens) {}

    void TryToShow() override;

private:
    IPublisherScreens& screens;
};

}  // namespace Ostrel

using Ostrel::RatingService;
