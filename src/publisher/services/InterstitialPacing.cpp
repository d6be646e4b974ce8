/*
 * Weighs the time since the last closed ads, the games finished since and the install's stored
 * counts to allow or refuse an interstitial.
 */
#include "publisher/services/InterstitialPacing.h"

namespace Ostrel {

bool InterstitialPacing::Allows(double now, const AnalyticsStorage& sinceInstall) const {
    if (lastClosed.rv && now - *lastClosed.rv < conditions.afterRewardedVideo) return false;
    if (lastClosed.fs) {
        // A negative limit turns this shortcut off. With the defaults, after a close at 100, three
        // games allow an ad at 130; two wait until 160.
        const bool enoughGames =
            conditions.maxGamesBetween >= 0 && gamesSinceInterstitial >= conditions.maxGamesBetween;
        return enoughGames || now - *lastClosed.fs >= conditions.between;
    }
    if (now < conditions.beforeSessionFirst) return false;
    return sinceInstall.adsShown.fs > 0 ||
           (now >= conditions.beforeFirst && sinceInstall.playSeconds >= conditions.cumulativeBeforeFirst);
}

void InterstitialPacing::OnAdClosed(AdFormat format, double now) {
    lastClosed[format] = now;
    if (format == AdFormat::Interstitial) gamesSinceInterstitial = 0;
}

}  // namespace Ostrel
