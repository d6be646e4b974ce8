/*
 * Fills one offer's card and watches its timer. Preparing it asks SpecialOffersManager for the
 * status first and builds rewards, texts and price only if the offer is on. From then on a check
 * at intervals hides the card when the offer is gone, and otherwise restarts or ends the offer
 * according to its timer. The offer's id links the card to its product, texts and timer.
 */
#include "features/special_offers/MenuSpecialOffersItem.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/offers/IAPSystem.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "framework/data/SessionData.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/MenuScreen.h"

namespace {

std::string Describe(int id, const Reward& content) {
    // Offers without an artifact have a text of their own, found by id; the rest of the method
    // composes the artifact's text from shared templates.
    if (content.kind != Reward::Kind::artifact) return "<size=40>" + Tr(fmt::format("offers_item_info{}", id));
    const int state = int(content.state);
    const auto large = [](std::string_view colour, const std::string& text) {
        return fmt::format("<size=40><{}>{}<size=32><color=white>", colour, text);
    };
    const std::string rarity =
        large(ArtifactsManager::ArtifactClassColors[state], Tr(fmt::format("artifacts_state{}", state)));
    const std::string count = large("color=yellow", fmt::format("({:g}{})", content.amount, Tr("Pcs")));
    const float value = ArtifactsManager::GetArtifactSkillValue(content.id, state);
    // The rarity has to fill the % of this template before the skill text is joined on, as the
    // next step puts the skill value in place of % throughout the joined text.
    const std::string info = Replaced(Replaced(Tr("offers_item_info"), "%", rarity), "@", count);
    // The skill value is a fraction, so 0.15 is shown as 15%.
    return Replaced(fmt::format("<size=32>{}\n<size=40>{}", info, Tr(fmt::format("artifacts_skill{}", content.id))),
                    "%", fmt::format("<size=40><color=yellow>{:g}%<size=40><color=white>", value * 100));
}

}  // namespace

void MenuSpecialOffersItem::PrepareItem() {
    RefreshStatus(SpecialOffersManager::GetOfferStatus(offerID));
    if (!IsActive()) return;
    const RewardBundle main = SpecialOffersManager::MainReward(offerID);
    main.Preview(*rewardTransforms[0]);
    SpecialOffersManager::CurrencyRewards(offerID).Preview(*rewardTransforms[1]);
    // Describes the first line of the main reward, which must therefore have at least one.
    textInfo->SetText(Describe(offerID, main.lines.front()));
    textPrice->SetText(IAPSystem::OldPriceText(IAPTypes::specialoffer0 + offerID, valueFactor));
    textTimer->Follow(SpecialOffersManager::OfferTimer(offerID), Tr("offers_timer") + ": ");
    // Starts with the interval already full, so the next frame outside a game checks the offer at
    // once.
    timerRefresh = timerRefreshDelay;
}

void MenuSpecialOffersItem::RefreshStatus(bool forceStatus) {
    // The cards are reverted while the node is still active, and only then is it hidden.
    if (!forceStatus) CardsLogic::RevertAllCards(node());
    node().SetActive(forceStatus);
}

bool MenuSpecialOffersItem::IsActive() const {
    return node().active();
}

void MenuSpecialOffersItem::OnFrame() {
    // The game test comes first and cuts the sum short, so time spent in a game does not count
    // towards the interval.
    if (SessionData::data->InGame || (timerRefresh += TimeManager::UnscaledDeltaTime()) < timerRefreshDelay) return;
    timerRefresh = 0;
    SpecialOffersManager& offers = *SpecialOffersManager::Instance;
    // A hidden screen does not take the card of an ended offer away.
    if (!offers.GetOfferStatus(offerID)) return RefreshStatus(false);
    const TimerType timer = offers.OfferTimer(offerID);
    const float left = TimeManager::Instance->VerifyTimer(timer, true);
    // A reading below `unsynced` gives the offer's timer a new delay, while exactly 0 ends the
    // offer as expired. Both tests use the value read above, so the new delay does not affect the
    // second one.
    if (left < TimeManager::unsynced) offers.SetNewOfferTimer(timer, offers.NewSpecialOfferDelay());
    if (left == 0) offers.RemoveOffer(offerID, SpecialOffersManager::expired);
}

void MenuSpecialOffersItem::SelectItem() const {
    MenuScreen::Sound(SndInterface::click_select);
    SpecialOffersManager::Instance->TryBuyOffer(offerID);
}
