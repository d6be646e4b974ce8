/*
 * Saves pictures of the offer, reward track and bonus level menus from one game, with a remote
 * configuration read from the assets. Between visits it writes unlock values and save data
 * directly, so that the same menu shows its next state. Each visit starts from a button on the
 * home menu, so the one before must have closed its menu.
 */
#include "engine/Engine.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"

namespace {

const GalleryPage page("offers", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::home, [](DriverOptions& options) {
        options.prepare = Unlocks::All;
        options.remoteConfig = Engine::AssetPath("config/example.json");
    });
    const auto save = [&](const char* name) {
        driver.Run(1);
        gallery.Save(std::string("offers-") + name);
    };
    const auto visit = [&](const char* feature, const char* name, const std::string& menu) {
        driver.Tap(std::string("MenuHome/") + feature);
        save(name);
        driver.Tap(menu + "/Close");
    };

    visit("special_offers", "special-none", "MenuSpecialOffers");
    Unlocks::Set(UnlockType::special_offers, 1);
    save("special-new");
    // Close is tapped three times under the same name, to be back at the home menu for the visit
    // below.
    for (int popup = 0; popup < 3; ++popup) driver.Tap("MenuSpecialOffers/Close");
    visit("special_offers", "special-list", "MenuSpecialOffers");

    Unlocks::Set(UnlockType::chain_offers, 1);
    visit("chain_offers", "chain-first", "MenuChainOffers");
    Unlocks::Set(UnlockType::chain_offers, 2);
    DataOffers::data->chain_offers_opened = {9, 3};
    DataOffers::data->chain_ad_offers_watched = 1;
    visit("chain_offers", "chain", "MenuChainOffers");
    DataOffers::data->chain_ad_offers_opened = 2;
    visit("chain_offers", "chain-capped", "MenuChainOffers");

    DataUser::data->user_level = 15;
    Unlocks::Set(UnlockType::progress_rewards, 1);
    visit("progress_rewards", "track-first", "MenuProgressRewards");
    Unlocks::Set(UnlockType::progress_rewards, 2);
    SavedGrid<int>& paths = DataRewards::data->progress_rewards_state;
    paths[1].Fill(1);
    // Comes after the Fill, which would otherwise put the first cell of row 1 back to 1.
    paths[0][0] = paths[0][1] = paths[1][0] = 2;
    visit("progress_rewards", "track", "MenuProgressRewards");

    visit("bonus_levels", "bonus", "MenuBonusLevels");
    DataBonusLevels::data->bonus_id = 3;
    DataBonusLevels::data->bonus_left = 0;
    DataBonusLevels::data->bonus_equip_received = true;
    visit("bonus_levels", "bonus-done", "MenuBonusLevels");
});

}  // namespace
