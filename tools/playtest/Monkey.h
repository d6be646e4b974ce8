#pragma once

#include "engine/core/Random.h"
#include "playtest/Driver.h"
#include "playtest/Player.h"

/// Mistreats the game at random. Now and then, and at the end, a player must find the way home and start a level.
class Monkey {
public:
    enum class Save {
        fresh,
        midgame,  ///< Far enough for most features, none of which has been unlocked yet.
        tester,   ///< Every feature unlocked, and a full purse.
    };
    struct Result {
        int64_t frames = 0;
        std::set<std::string> screens;
        Player::Notes notes;
        std::vector<std::string> errors;  ///< From the log.
        int failedSaves = 0;
    };

    Monkey(DriverOptions options, Save save);

    Result Run(int64_t frames);

private:
    void Act();
    void TapButton();
    void TapTwoButtons();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void Type();
    void Wait();
    void ThrowWell();
    void LookAway();
    void JumpClock();
    void SwitchNetwork();
    void SwitchAds();
    void Restart();

    /// Rarely tapped buttons are likelier, which spreads the taps over all screens.
    std::optional<Vector2> ChooseButton();
    Vector2 AnyPoint();
    bool OneIn(int times) { return random.Range(0, times) == 0; }

    Random random;
    Driver driver;
    Player player;
    std::set<std::string> screens;
    std::map<std::string, int> tapped;  ///< By path.
};
