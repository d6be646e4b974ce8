/*
 * Builds the full-screen ad and keeps it in step with HouseAds, which owns the time and decides
 * when the ad may close. Build lays out two groups in the same place, one for the wait and one for
 * afterwards, and OnFrame copies the current state and switches between them. Taps go straight
 * back to HouseAds. An ad must be on show when Build runs.
 */
#include "ui/publisher/HouseAdScreen.h"

#include "engine/locale/Localization.h"
#include "ui/kit/Kit.h"
#include "ui/publisher/HouseAdFilm.h"
#include "ui/publisher/HousePromotion.h"

void HouseAdScreen::Build() {
    ad = HouseAds::Instance->showing().value();
    // The film below keeps a reference to this script, which works because Of returns an entry of
    // a static table.
    const HouseAdScript& script = HouseAdScript::Of(ad.creative);
    const bool rewarded = ad.format == Ostrel::AdFormat::Rewarded;
    const auto click = [] { HouseAds::Instance->Click(); };
    const auto close = [] { HouseAds::Instance->Close(); };

    Widget page = MenuCanvas::Page(node(), MenuLayer::ads, rewarded ? Backdrop::event : Backdrop::page);
    page.Tag(HouseAds::Instance->testMode() ? "ad_test_tag" : "ad_tag", Role::video).Top(56).Left(Theme::margin);
    closeButton = page.CloseButton(close).Top(40).Right(40);
    page.Text(Raw("Toppletown"), Style::hero).Width(900).At(0, 720).Animated(Motion::breathe);

    constexpr float filmRadius = Theme::popupRadius - 16;
    Widget frame = page.Panel(Plate::popup, "Frame").Size(980, 1000).At(0, 30);
    frame.Box("Film")
        .Fill({24, 24, 24, 42})
        .Clipped(filmRadius)
        .Draw([this, film = HouseAdFilm(script)](DrawList& list, const Rect& area) {
            // Reads the member and not HouseAds, so it goes on drawing the last time seen once
            // OnFrame has stopped updating it.
            film.Draw(list, area, ad.seconds);
        });
    frame.TapArea("Picture", click);
    frame.Ribbon(script.titleTerm, 760, script.role).Pin({0.5f, 1}, {0, 10}).Animated(Motion::pop, 0.1f);
    page.Text(script.lineTerm, Style::button).Size(960, 140).At(0, -570).As<Label>().style.fit = TextFit::wrap;

    Widget wait = page.Box("Waiting").Size(800, 160).At(0, -770).Bind(waiting);
    wait.Bar(Role::video, 64).Width(700).At(0, 0).Bind(bar, countdown);
    wait.Icon(rewarded ? "gift" : "clock", 140).At(360, 8).Animated(Motion::wiggle);

    Widget end = page.Box("Finished").Hidden().Bind(finished);
    if (rewarded) {
        end.Confetti();
        end.Amount("tick", "ad_reward_earned", Style::title.In(Theme::highlight)).At(0, -770).Animated(Motion::pop);
    } else {
        end.Button("Continue", Role::primary, "ad_continue",
                   [=, creative = ad.creative] {
                       click();
                       // The promotion opens only if the ad really closed. The creative was copied
                       // into the lambda, so it does not depend on the screen's member by then.
                       if (HouseAds::Instance->Close()) HousePromotion::Open(creative);
                   })
            .Size(560, Theme::mainButtonHeight)
            .At(0, -770)
            .Animated(Motion::pop)
            .Animated(Motion::breathe);
    }
    // Sets visibility, bar and countdown at once; it uses the references bound above, so it has to
    // come last.
    OnFrame();
}

void HouseAdScreen::OnFrame() {
    // Must come before the state is read, as a closing screen may no longer have an ad on show.
    if (closing()) return;
    ad = HouseAds::Instance->showing().value();
    closeButton->SetActive(ad.canClose());
    waiting->SetActive(!ad.waited());
    finished->SetActive(ad.waited());
    bar->SetValue(ad.seconds / ad.wait());

    // Rounds up, so 4.2 seconds left reads as 5 and 0 is never shown. The text is set only when
    // the number changes; secondsLeft starts at 0, so the first positive number gets through.
    const int left = int(std::ceil(ad.wait() - ad.seconds));
    if (left <= 0 || std::exchange(secondsLeft, left) == left) return;
    countdown->SetText(Tr(ad.format == Ostrel::AdFormat::Rewarded ? "ad_reward_in" : "ad_close_in") + " " +
                       std::to_string(left));
}
