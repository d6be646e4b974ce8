/*
 * Builds a strip with one slide for each house creative and shows a single slide at a time. Build
 * adds the slides in enum order and ends with OnFrame, so the right one shows from the start.
 * OnFrame counts unscaled time, asks HousePromotion afresh which creatives can be opened, and
 * picks one of those by the clock.
 */
#include "ui/publisher/HouseBanner.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "ui/kit/Kit.h"
#include "ui/publisher/HouseAdScript.h"
#include "ui/publisher/HousePromotion.h"
#include "ui/publisher/PublisherScreens.h"

void HouseBanner::Build() {
    // Just above the in-level interface, so that every popup covers it.
    Widget strip =
        MenuCanvas::Overlay(node(), MenuLayer::navigation).Box("Strip").Height(PublisherScreens::bannerHeight).Bottom();
    strip.Panel(Plate::bar).FullWidth();
    for (const auto creative : enumValues<Ostrel::HouseCreative>) {
        const HouseAdScript& script = HouseAdScript::Of(creative);
        Widget slide = strip.Box("Slide").Fill({Theme::gap, 10, 130, 6}).AsRow().Animated(Motion::pop);
        slide.Icon(script.hero, 108).Animated(Motion::wiggle);
        Widget words = slide.Column(0);
        words.Text(script.titleTerm, Style::highlight).AlignLeft();
        words.Text(script.lineTerm, Style::plain.Sized(30)).AlignLeft().As<Label>().style.minSize = 22;
        slides.push_back(slide);
    }
    strip.Text("ad_tag", Style::caption).Width(140).AlignRight().Bottom(12).Right(Theme::gap);
    close = strip.Box("ClosePlace").Size(Theme::closeButton).Pin({1, 1}, {-60, -8});
    OnFrame();
}

// Only what the player can open comes round; the level itself always can.
void HouseBanner::OnFrame() {
    seconds += Time::unscaledDeltaTime();
    std::vector<size_t> open;
    for (const auto creative : enumValues<Ostrel::HouseCreative>) {
        if (HousePromotion::CanOpen(creative)) open.push_back(size_t(creative));
    }
    // With 20 seconds counted and creatives 0, 1 and 4 open, 20 / 8 gives turn 2, so slide 4
    // shows. The number of a creative doubles as the index of its slide, which holds only while
    // the enum counts up from zero without gaps.
    const size_t current = open.empty() ? 0 : open[size_t(seconds / secondsEach) % open.size()];
    for (size_t i = 0; i < slides.size(); ++i) slides[i]->SetActive(i == current);
}
