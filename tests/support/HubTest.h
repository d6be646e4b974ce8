#pragma once

#include "economy/wallet/CurrencyManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuRewards.h"

#include <gtest/gtest.h>

/// The game at its home hub, on a Wednesday noon, with every feature unlocked.
class HubTest : public testing::Test {
protected:
    /// Taps, and waits until input is taken again.
    void Tap(std::string_view path) {
        driver.Tap(path);
        driver.Run(0.4f);
    }
    void CloseRewards() {
        driver.CloseRewards();
        driver.Run(0.4f);
    }
    void PassDays(int days) {
        driver.StayAway(std::chrono::days{days});
        driver.Run(1);
    }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

/// What the player owns, to compare before and after a claim.
struct Holdings {
    double coins, gems, designs;
    int barrels, epicKeys, superKeys, fortuneKeys;

    static Holdings Now() {
        CurrencyManager& wallet = *CurrencyManager::Instance;
        double designs = 0;
        for (BombType kind : enumValues<BombType>) designs += wallet.GetDesign(kind);
        return {wallet.GetCurrency(GameCurrencyType::coins),
                wallet.GetCurrency(GameCurrencyType::gems),
                designs,
                DataBombs::data->bomb_type_count[BombType::barrel],
                DataShop::data->keys_epic_case,
                DataShop::data->keys_super_case,
                DataFortune::data->spin_keys};
    }

    /// Since this was taken, in the order of the fields.
    std::vector<double> Gain() const {
        const Holdings now = Now();
        return {std::round(now.coins - coins),
                now.gems - gems,
                now.designs - designs,
                double(now.barrels - barrels),
                double(now.epicKeys - epicKeys),
                double(now.superKeys - superKeys),
                double(now.fortuneKeys - fortuneKeys)};
    }
};

using Gain = std::vector<double>;
inline const Gain nothingGained(7, 0.0);
