/*
 * Runs the window of tiles over each chain and the opening of an offer. SelectOpen starts the
 * wobble, OnFrame carries it on, ShowRewards grants and shows the rewards, and OnOpenSuccess
 * scrolls to the next tile, after which the window is filled anew. `opening` holds the stage and
 * lets one opening run at a time across both chains, with activeType naming its chain.
 */
#include "features/chain_offers/MenuChainOffers.h"

#include "engine/locale/Localization.h"
#include "engine/ui/UiParticles.h"
#include "features/chain_offers/ChainOffer.h"
#include "features/chain_offers/ChainOffersManager.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"

namespace {

constexpr int openStep = 1;  ///< Of the tutorial.
constexpr float moveSeconds = 0.75f;

}  // namespace

void MenuChainOffers::ShowMenu() {
    if (!OpenOverHub()) return;
    // On every show, since the row may have been left while it moved on.
    for (ChainOfferType type : enumValues<ChainOfferType>) PrepareChainItems(type);
    Redraw();
}

void MenuChainOffers::OnHidden() {
    // A tile that wobbles has been paid for, and still gives its rewards.
    if (opening == Opening::moveNext) opening = Opening::none;
}

void MenuChainOffers::PrepareChainItems(ChainOfferType type) {
    // With the counter at 7 the fifteen tiles take offers 2 to 16, and 7 lands in place 5. At
    // counter 0 the first five get negative ids and hide.
    int id = ChainOffersManager::CurrentOffer(type) - chainOffersOffset;
    for (ChainOffer* tile : ChainOf(type).items) tile->PrepareOffer(id++);
}

void MenuChainOffers::Redraw() {
    uiAnim->UpdateRVItems();
    // The list ends above the notice of the daily cap, so that no offer hides behind it.
    const bool capped = ChainOffersManager::Instance->IsAdChainCapped();
    objMaxCap->SetActive(capped);
    RectTransform& notice = RectTransform::Of(*objMaxCap);
    // Laid out first, because its height is read just below.
    notice.LayOut();
    Insets room = adList->insets();
    // A notice 200 high gives 16 + 200 + 8 = 224; without one the list keeps 8.
    room.bottom = capped ? noticeBottom + notice.size().y + listBottom : listBottom;
    adList->SetInsets(room);
    // Done before the rows jump, so that they settle against the new height.
    adList->LayOut();
    for (const Chain& chain : chains) {
        for (ChainOffer* tile : chain.items) tile->RefreshChainState();
        chain.snap->JumpTo(chain.current().MyRect(), focusOffset);
    }
    const Chain& ads = ChainOf(ChainOfferType::ad);
    if (capped) {
        textNextDay->Follow(TimerType::day_refresh);
        // From the current tile on. It follows the refresh above, which would put the usual prices
        // back.
        for (ChainOffer* tile : std::span(ads.items).subspan(chainOffersOffset)) tile->ForceLocked(Tr("locked"));
    }
    if (TutorialStep() != openStep) return;
    MenuHelp::Instance->ShowHelp(HelpType::leftHand, ads.current().MyRect());
    MenuHelp::Instance->ShowHelp(HelpType::leftTips, ads.current().MyRect(), {0, 100, 0}, "help_chain_offers1");
}

void MenuChainOffers::SelectOpen(ChainOfferType type) {
    // A payment that completes during another opening is dropped here but stays in the saved data,
    // where the next tap finds it.
    if (opening != Opening::none) return;
    activeType = type;
    Sound(SndInterface::click_select);
    Sound(SndInterface::keys);
    opening = Opening::wobble;
    ChainOf(type).current().OpenOffer();
    FinishTutorialStep(openStep);
}

void MenuChainOffers::OnFrame() {
    // Stands before the isShow test, so a wobble runs to its end on a hidden screen too.
    if (opening == Opening::wobble && ChainOf(activeType).current().Wobble()) ShowRewards();
    if (!isShow) return;
    if (opening == Opening::none) {
        for (const Chain& chain : chains) chain.current().Bob();
    } else if (opening == Opening::moveNext && (timer += TimeManager::DeltaTime()) > moveSeconds) {
        opening = Opening::none;
        // The ids shift by one and the redraw then jumps back to place 5, so the offer scrolled to
        // at place 6 stays where the player sees it.
        UpdateChainOffers(activeType);
        RefreshMenu();
    }
}

void MenuChainOffers::ShowRewards() {
    // Set before the popup opens, since its callback moves the stage on.
    opening = Opening::popup;
    prtImage->node().SetPosition(ChainOf(activeType).current().node().position());
    prtImage->Play();
    Sound(SndInterface::loot_case_open);
    // The grant and the save happen here, before the popup shows, so closing it early loses
    // nothing.
    ChainOffersManager::PrepareChainRewards(nullptr, ChainOffersManager::CurrentOffer(activeType), activeType)
        .Show(RewardInfo::reward, Guard([this] { OnOpenSuccess(); }));
}

void MenuChainOffers::OnOpenSuccess() {
    opening = isShow ? Opening::moveNext : Opening::none;
    // No row needs moving on a hidden screen, as ShowMenu fills both windows again.
    if (!isShow) return MenuHome::Instance->RefreshHighlights();
    const Chain& chain = ChainOf(activeType);
    // The tiles still carry their old ids, so the next offer is one place after the opened one.
    chain.snap->SnapTo(chain.items[chainOffersOffset + 1]->MyRect(), focusOffset);
    timer = 0;
    Sound(SndInterface::chest_stage_move);
}
