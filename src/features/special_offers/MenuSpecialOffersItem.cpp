#include "features/special_offers/MenuSpecialOffersItem.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/offers/IAPSystem.h"
#include "engine/locale/Localization.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "framework/data/SessionData.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/Kit.h"

namespace {

constexpr int valueFactor = 6;  ///< Of the struck-out price.

std::string Describe(int id, const Reward& content) {
    if (content.kind != Reward::Kind::artifact) return "<size=40>" + Tr(fmt::format("offers_item_info{}", id));
    const int state = int(content.state);
    const auto large = [](std::string_view colour, const std::string& text) {
        return fmt::format("<size=40><{}>{}<size=32><color=white>", colour, text);
    };
    const std::string rarity =
        large(ArtifactsManager::ArtifactClassColors[state], Tr(fmt::format("artifacts_state{}", state)));
    const std::string count = large("color=yellow", fmt::format("({:g}{})", content.amount, Tr("Pcs")));
    const std::string value = fmt::format("<size=40><color=yellow>{:g}%<size=40><color=white>",
                                          ArtifactsManager::GetArtifactSkillValue(content.id, state) * 100);
    return fmt::format("<size=32>{}\n<size=40>{}", Replaced(Replaced(Tr("offers_item_info"), "%", rarity), "@", count),
                       Replaced(Tr(fmt::format("artifacts_skill{}", content.id)), "%", value));
}

}  // namespace

MenuSpecialOffersItem& MenuSpecialOffersItem::Add(Widget list, int id) {
    // A legendary artifact's card is red, and needs another ground.
    const Role ground = !SpecialOffersManager::HasArtifact(id) ? Role::danger
                        : id % 2 == 1                          ? Role::info
                                                               : Role::confirm;
    Plate plate = Plate::Of(ground, height).Rounded(Theme::popupRadius);
    plate.gloss = false;

    Widget card = list.Panel(plate, fmt::format("Offer{}", id)).Size(width, height).Hidden();
    auto& item = card.Add<MenuSpecialOffersItem>(id);
    Widget stage =
        card.Box("Stage").Fill({Theme::outline, Theme::outline, Theme::outline, Theme::deepLip + Theme::outline});
    stage.Clipped(Theme::popupRadius - Theme::outline).Rays(1000, Theme::white).At(-270, 80);
    stage.Sparkles();
    card.Banner(fmt::format("offers_header{}", id), Role::primary).Width(640).Left(24).Top(-34);
    card.Tag(Raw(fmt::format("-{}%", 100 * (valueFactor - 1) / valueFactor)),
             ground == Role::danger ? Role::info : Role::danger)
        .Pin({1, 1}, {-130, -14})
        .Scaled(1.7f)
        .Turned(-7)
        .Animated(Motion::pulse);

    item.rewardTransforms[0] = card.Box("Main").Size(270).Left(76).Top(92).Animated(Motion::bob);
    card.Icon("plus", 80).Left(392).Top(190);
    item.rewardTransforms[1] = card.Box("Extras").Size(430, 204).Right(56).Top(128).AsGrid(Vector2{200}, 2);
    item.textInfo = card.Panel(Plate::dark, "Info").Height(128).Sides(36).Top(384).Text({}, Style::label).Fill({20, 6});

    item.textTimer = CountdownLabel::On(card.Timer().Left(36).Bottom(66).node());
    item.textPrice =
        card.Button("Buy", Role::primary, {}, [&item] { item.SelectItem(); }).Size(420, 118).Right(36).Bottom(36);
    return item;
}

void MenuSpecialOffersItem::PrepareItem() {
    RefreshStatus(SpecialOffersManager::GetOfferStatus(offerID));
    if (!IsActive()) return;
    const RewardBundle main = SpecialOffersManager::MainReward(offerID);
    main.Preview(*rewardTransforms[0]);
    SpecialOffersManager::CurrencyRewards(offerID).Preview(*rewardTransforms[1]);
    textInfo->SetText(Describe(offerID, main.lines.front()));
    textPrice->SetText(IAPSystem::OldPriceText(IAPTypes::specialoffer0 + offerID, valueFactor));
    textTimer->Follow(SpecialOffersManager::OfferTimer(offerID), Tr("offers_timer") + ": ");
    timerRefresh = timerRefreshDelay;
}

void MenuSpecialOffersItem::RefreshStatus(bool forceStatus) {
    if (!forceStatus) CardsLogic::RevertAllCards(node());
    node().SetActive(forceStatus);
}

bool MenuSpecialOffersItem::IsActive() const {
    return node().active();
}

void MenuSpecialOffersItem::OnFrame() {
    if (SessionData::data->InGame || (timerRefresh += TimeManager::UnscaledDeltaTime()) < timerRefreshDelay) return;
    timerRefresh = 0;
    SpecialOffersManager& offers = *SpecialOffersManager::Instance;
    // A hidden screen does not take the card of an ended offer away.
    if (!offers.GetOfferStatus(offerID)) return RefreshStatus(false);
    const TimerType timer = offers.OfferTimer(offerID);
    const float left = TimeManager::Instance->VerifyTimer(timer, true);
    if (left < TimeManager::unsynced) offers.SetNewOfferTimer(timer, offers.NewSpecialOfferDelay());
    if (left == 0) offers.RemoveOffer(offerID, SpecialOffersManager::expired);
}

void MenuSpecialOffersItem::SelectItem() const {
    MenuScreen::Sound(SndInterface::click_select);
    SpecialOffersManager::Instance->TryBuyOffer(offerID);
}
