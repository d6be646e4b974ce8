/*
 * Builds the message and the two dimmed panels side by side on one overlay, and files each under
 * its `InfoType` number, by which they are later switched. The power panel also gets a row for
 * each feature it can lead to.
 */
#include "ui/frame/MenuInfo.h"

#include "ui/kit/Kit.h"

void MenuInfo::Build() {
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::effects, MenuCanvas::Entrance::pop);

    Widget message =
        screen.Panel(Plate::tile, "Message").Width(860).AsColumn(0, {48, 36, 48, 48}).FitHeight().At(0, 160);
    // Taps pass through the message to what lies below, since it asks for no answer.
    message.As<Graphic>().takesTaps = false;
    textMessage = message.Paragraph({}, Style::item);
    objInfos[int(InfoType::generic_text)] = message;

    // The whole page is filed, so its dimming is switched with it, while the dialog is returned so
    // that rows can be added.
    auto panel = [&](InfoType type, const char* name, const char* title, const char* icon, const char* text) {
        Widget page = screen.Box(name);
        objInfos[int(type)] = page;
        page.Dim();
        Widget dialog = page.Dialog(title, [this] { SelectClose(); });
        dialog.Icon(icon, 220).Animated(Motion::bob);
        dialog.Paragraph(text);
        return dialog;
    };
    panel(InfoType::no_ads, "NoAds", "info_no_ads_title", "no_ads", "info_no_ads");
    Widget power = panel(InfoType::power, "Power", "info_power_title", "bolt", "info_power");

    auto way = [&](const char* name, const char* icon, const char* text, void (MenuInfo::*select)()) {
        Widget row = power.Panel(Plate::row).Height(150).AsRow(20, {20, 12});
        row.Icon(icon, 104);
        row.Text(text, Style::body).Height(110).AlignLeft();
        row.Button(name, Role::info, "info_go", std::bind_front(select, this)).Size(200, Theme::rowButtonHeight);
        return row;
    };
    // The order counts: `ActivateActiveInfo` switches these rows by index, and they are built from
    // left to right.
    objPowerInfos = {way("Upgrades", "upgrade", "info_power_upgrades", &MenuInfo::SelectUpgrades),
                     way("Talents", "talent", "info_power_talents", &MenuInfo::SelectTalents),
                     way("Artifacts", "vase", "info_power_artifacts", &MenuInfo::SelectArtifacts)};
}
