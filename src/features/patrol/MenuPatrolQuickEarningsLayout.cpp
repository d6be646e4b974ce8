/*
 * Builds the quick patrol popup: the scene, a text, the reward well, the count of what is left,
 * and the two buttons. It binds the parts that `RefreshMenu` switches and fills.
 */
#include "features/patrol/MenuPatrolQuickEarnings.h"

#include "economy/ads/RVItemText.h"
#include "features/patrol/PatrolRewardsManager.h"
#include "features/patrol/PatrolScene.h"
#include "ui/kit/Kit.h"

void MenuPatrolQuickEarnings::Build() {
    Widget popup = MenuCanvas::Popup(
        node(), {.title = "patrol_quick", .onClose = [this] { SelectClose(); }, .layer = MenuLayer::feature});
    AddPatrolScene(popup, 700);
    popup.Paragraph("patrol_quick_about", Style::item);

    // The cards and the note share this space, and `RefreshMenu` shows one or the other.
    Widget well = popup.Panel(Plate::well).Height(230);
    rewardTransform = well.Box("Rewards").Fill(24).AsGrid(Vector2{Theme::card}, 4);
    text_no_patrol = well.Text("patrol_come_back", Style::note).Fill(40);
    text_remaining = popup.Text({}, Style::body);

    Widget buttons = popup.Row();
    objButAds = VideoButton(buttons, "Video", "Free", [this] { SelectFree(); }).Wide();
    const std::string price = fmt::format("<sprite=0>{}", PatrolRewardsManager::QuickPatrolPrice);
    objButClaim = buttons.Button("Gems", Role::primary, Raw(price), [this] { SelectClaim(); }).Wide();
}
