#pragma once

#include "economy/wallet/SpendCurrencyType.h"
#include "engine/core/Enum.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/BombType.h"
#include "framework/data/GameCurrencyType.h"

/// The wallet: every change of a currency or of design points goes through it. It never saves a grant; the caller does.
class CurrencyManager : public Component, public SingleInstance<CurrencyManager> {
public:
    using CurrencyCallBack = std::function<void(bool)>;

    /// With `animHUD` the currency bar counts up.
    void AddCurrency(GameCurrencyType currencyType, double count, bool playSnd, bool animHUD);
    /// Without a test: the amount may go below zero.
    void DeductCurrency(GameCurrencyType currencyType, double count, bool playSnd);
    /// The charge. When it is paid, `success` gets true before this returns, and before the save. A shortfall is shown
    /// to the player here; `success` then gets false at once for the spend type `empty`, when the popup closes for
    /// `game_revive`, and otherwise nothing.
    void TryDeductCurrency(GameCurrencyType currencyType, double value, CurrencyCallBack success, bool withSound,
                           bool saveData, SpendCurrencyType spend_type);
    /// `animated` gives the value that the bar's counter has reached.
    double GetCurrency(GameCurrencyType type, bool animated = false) const;
    /// Sets the counters to the stored amounts.
    void SyncCurrency();

    void AddDesign(BombType designType, double count, bool playSnd);
    double GetDesign(BombType designType) const;
    void DeductDesign(BombType designType, double count);
    /// Always answers at once, and never saves.
    void TryDeductDesign(BombType designType, double value, const CurrencyCallBack& success);

    /// Only the hidden energy counter shows it.
    float AutoEnergyMax() const;

    /// Also the sprite sheet of a price label in that currency.
    static Sprite SprCurrencies(GameCurrencyType type);

private:
    static constexpr float ChangeSpeed = 3;       ///< Count-ups per second of scaled time.
    static constexpr int energyRemainingMax = 5;  ///< Refills of each kind per day.

    struct Counter {
        double current = 0, start = 0, end = 0;
        float progress = 0;
        bool running = false;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnNewDay();

    void StartCounter(GameCurrencyType type, double change);
    void Answer(GameCurrencyType type, bool paid);
    void OnShortfallClosed();

    std::array<Counter, enumCount<GameCurrencyType>> counters;
    std::array<CurrencyCallBack, enumCount<GameCurrencyType>> currencyCallBack;  ///< Of each currency's last charge.
    GameCurrencyType currencyID{};                                               ///< Of the last shortfall.
    SpendCurrencyType spendType{};                                               ///< Likewise.
    int levelEnergyCutID = -1, maxEnergyBeginCap = 0, maxEnergyCutCap = 0;
};
