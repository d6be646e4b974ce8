/*
 * Drives one artifact card in a list or slot. `PrepareItem` binds it to a rarity and an id and
 * works out its sort key, `RefreshItem` updates the owned count and hides the card when it has
 * nothing to offer, and a tap opens the artifact's info. `nonSelectable` and `isJustView` decide
 * whether it can be tapped and how the info opens.
 */
#include "economy/artifacts/ArtifactsItem.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/artifacts/MenuArtifactsInfo.h"
#include "framework/data/DataArtifacts.h"
#include "framework/utils/NumberFormat.h"
#include "ui/frame/CardsLogic.h"
#include "ui/kit/Kit.h"

namespace {

int OwnedCount(int state, int id) {
    return DataArtifacts::data->artifacts_count[state][id];
}

}  // namespace

void ArtifactsItem::PrepareItem(ArtifactItem forceItem) {
    myInfo = forceItem;
    isJustView = false;
    // Sorts by rarity, then owned count, then id: state 2, 15 owned and id 3 give 200,015,300.
    // Rarity comes first only while fewer than 100,000 are owned, as 100,000 * 1000 equals one
    // step of rarity.
    orderID = myInfo.state * 100'000'000LL + OwnedCount(myInfo.state, myInfo.id) * 1000LL + myInfo.id * 100;
    face().SetActive(true);
    objEmpty->SetActive(false);
    img_spec_icon->SetActive(myInfo.state == int(ArtifactState::legendary));
    // `nonSelectable` survives a new `PrepareItem`, so a card that was locked stays locked when
    // reused.
    button->SetEnabled(!nonSelectable);
    ShowStack();
}

void ArtifactsItem::PrepareItem(int state, int id) {
    PrepareItem({state, id, OwnedCount(state, id)});
}

void ArtifactsItem::EmptyItem() {
    face().SetActive(false);
    objEmpty->SetActive(true);
    button->SetEnabled(false);
}

void ArtifactsItem::RefreshItem() {
    myInfo.count = OwnedCount(myInfo.state, myInfo.id);
    ShowStack();
    // A negative answer means that the artifact is not equipped; an equipped one leaves the list.
    node().SetActive(myInfo.count > 0 && ArtifactsManager::IsArtifactEquipped(myInfo) < 0);
}

void ArtifactsItem::ShowStack() {
    img_card->Show(ArtifactData::spr_icon(myInfo.id), Theme::Rarity(myInfo.state),
                   NumberFormat::FormatValue(myInfo.count));
    const int uniqID = ArtifactsManager::GetArtifactUniqID(myInfo);
    // The mark stays until the artifact's unique id is in `used_artifacts`.
    text_new->SetActive(std::ranges::count(DataArtifacts::data->used_artifacts, uniqID) == 0);
}

void ArtifactsItem::ForceNonSelectable() {
    nonSelectable = true;
    isJustView = false;
    button->SetEnabled(false);
}

void ArtifactsItem::MarkJustView(bool value) {
    isJustView = value;
    // Passing false only clears the flag, while true also undoes `ForceNonSelectable`.
    if (!value) return;
    nonSelectable = false;
    button->SetEnabled(true);
}

void ArtifactsItem::RevertParent() {
    // Hides the card and hands it back to the `CardsLogic` node, so that it no longer belongs to
    // the list it was in.
    node().SetActive(false);
    GetTransform().SetParent(CardsLogic::Instance->node());
}

void ArtifactsItem::SetOrderIndex(int index) {
    node().SetSiblingIndex(index);
}

RectTransform& ArtifactsItem::GetTransform() const {
    return *node().Get<RectTransform>();
}

void ArtifactsItem::MarkEquippable(bool value) {
    objBadge->SetActive(value);
}

bool ArtifactsItem::IsActive() const {
    return node().active();
}

Node& ArtifactsItem::face() const {
    return img_card->node();
}

void ArtifactsItem::SelectItem() {
    MenuScreen::Sound(SndInterface::click_select);
    MenuArtifactsInfo::Instance->ShowMenu(myInfo, isJustView);
}
