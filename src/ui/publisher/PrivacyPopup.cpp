/*
 * Fills the consent popup with a row for ads and a row for analytics. Each switch starts at the
 * value the service holds and calls the service's setter itself, so the Done button has nothing to
 * store and only closes.
 */
#include "ui/publisher/PrivacyPopup.h"

#include "ui/kit/Kit.h"

void PrivacyPopup::Build(PrivacyService& privacy) {
    const auto close = [this] { Close(); };
    Widget popup = MenuCanvas::Popup(node(), {.title = "privacy_title", .onClose = close, .layer = MenuLayer::consent});
    popup.Icon("shield", 200).Animated(Motion::bob);
    popup.Paragraph("privacy_intro");

    // The setter is a member function pointer, bound here to the address of the service, which
    // therefore has to outlive the popup.
    const auto addChoice = [&](const char* name, const char* icon, const std::string& term, bool granted,
                               void (PrivacyService::*set)(bool)) {
        Widget row = popup.Panel(Plate::row, "Choice").AsRow(Theme::gap, {24, 24, 28, 32});
        row.Icon(icon, 104);
        Widget words = row.Column(4);
        words.Text(term, Style::item).AlignLeft();
        // The explanation is found by suffix: privacy_ads is explained by privacy_ads_info.
        words.Paragraph(term + "_info", Style::note).AlignLeft();
        row.Switch(name, std::bind_front(set, &privacy)).As<Toggle>().isOn = granted;
    };
    const OstrelGlimtInitCallbackResult consent = privacy.consent();
    addChoice("AdsConsent", "video", "privacy_ads", consent.AdsConsentGranted, &PrivacyService::SetAdsConsent);
    addChoice("AnalyticsConsent", "document", "privacy_analytics", consent.AnalyticsConsentGranted,
              &PrivacyService::SetAnalyticsConsent);
    popup.Button("Done", Role::confirm, "privacy_done", close);
}
