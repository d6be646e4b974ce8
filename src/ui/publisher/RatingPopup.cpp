/*
 * Lets the player choose one to five stars and reports the number when Send is tapped. A tap on a
 * star goes to SelectStars, which records the choice and enables Send. Closing the popup any other
 * way reports nothing.
 */
#include "ui/publisher/RatingPopup.h"

#include "ui/kit/Kit.h"

#include <fmt/format.h>

void RatingPopup::Build(std::function<void(int)> rated) {
    Widget popup = MenuCanvas::Popup(
        node(), {.title = "rating_title", .onClose = [this] { Close(); }, .width = 860, .layer = MenuLayer::consent});
    popup.Icon("app", 220).Animated(Motion::wiggle);
    popup.Paragraph("rating_question", Style::item);

    Widget row = popup.Panel(Plate::well, "Stars").AsRow(12, {20, 20});
    for (int count = 1; Ref<Image> & star : stars) {
        star = row.Icon("star_empty", 124)
                   .Named(fmt::format("Star{}", count))
                   .OnTap([=, this] { SelectStars(count); })
                   .Animated(Motion::pop, 0.06f * float(count));
        ++count;
    }
    send = popup.Button("Send", Role::confirm, "rating_send", [=, this] {
        rated(chosen);
        Close();
    });
    // Stays off until a star is chosen, so the initial 0 is not reported.
    send->SetInteractable(false);
}

void RatingPopup::SelectStars(int count) {
    chosen = count;
    // With count 3, stars 0 to 2 are full and 3 and 4 empty, so a lower second choice also clears
    // stars.
    for (int i = 0; i < int(stars.size()); ++i)
        stars[size_t(i)]->sprite = Sprite::Named(i < count ? "star" : "star_empty");
    send->SetInteractable(true);
}
