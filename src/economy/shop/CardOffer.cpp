/*
 * Fills a built offer tile with its rewards, price and taken state, and passes a tap on to the buy
 * action it was built with.
 */
#include "economy/shop/CardOffer.h"

#include "engine/ui/Label.h"
#include "ui/frame/MenuScreen.h"
#include "ui/frame/RewardBundle.h"
#include "ui/kit/PushButton.h"

void CardOffer::Show(const RewardBundle& contents, const std::string& price, bool taken) {
    contents.Preview(*itemTransform);
    text_price->SetText(price);
    button->role = taken ? Role::disabled : Role::primary;
    objTaken->SetActive(taken);
}

void CardOffer::SelectCard() {
    // Comes first, so that input is already paused while the purchase runs.
    MenuScreen::PauseInput();
    buy();
}

void CardOffer::SetInfo(std::string_view term) {
    text_info->SetTerm(term);
}
