/*
 * Builds one offer's card: plate, banner, discount tag, reward slots, info panel, countdown and
 * buy button. The card starts hidden with its slots empty; Add stores references to them in the
 * item component, which fills them in PrepareItem.
 */
#include "features/special_offers/MenuSpecialOffersItem.h"

#include "features/special_offers/SpecialOffersManager.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

// Offers without an artifact get the danger ground; the others alternate by id, so id 1 gets info
// and id 2 gets confirm.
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
    // Multiplying before dividing matters in integer arithmetic: 100 * 5 / 6 gives 83, while 5 / 6
    // alone would be 0.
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
    // The lambda's reference binds to the component, not to the local name, so it stays usable
    // after Add returns while the component exists.
    item.textPrice =
        card.Button("Buy", Role::primary, {}, [&item] { item.SelectItem(); }).Size(420, 118).Right(36).Bottom(36);
    return item;
}
