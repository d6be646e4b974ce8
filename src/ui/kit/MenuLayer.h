#pragma once

/// The canvases' sort orders, back to front. Within one, later canvases and newly shown popups are on top.
enum class MenuLayer {
    page,        ///< Home and the other screens of the tab bar.
    pageDetail,  ///< Panels that lie over a page.
    hud,         ///< In a level.
    navigation,  ///< The tab bar.
    feature,     ///< Screens and popups that leave the currency bar in sight.
    currency,    ///< The currency bar.
    popup,
    reward,
    effects,  ///< Flying coins and toasts.
    tutorial,
    curtain,
    creative,
    processing,
    ads,
    consent,  ///< The publisher's own dialogs.
    loading,
    debug,
};
