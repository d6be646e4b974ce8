/*
 * Shows the rating screen after enough wins and passes the stars to analytics.
 */
#include "publisher/services/RatingService.h"

#include "engine/storage/Preferences.h"
#include "publisher/IPublisherScreens.h"
#include "publisher/services/AnalyticsService.h"

namespace Ostrel {

void RatingService::TryToShow() {
    constexpr std::string_view askedKey = "rating_asked";
    if (AnalyticsService::Instance->storage().winCount < winsNeeded || Preferences::Instance->HasKey(askedKey)) return;
    // Stored before the screen opens, so a player who quits without answering is not asked again.
    Preferences::Instance->SetInt(askedKey, 1);
    screens.ShowRating([](int stars) { AnalyticsService::Instance->TrackRating(stars); });
}

}  // namespace Ostrel
