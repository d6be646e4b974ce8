#include "engine/audio/Audio.h"
#include "framework/data/DataSettings.h"
#include "framework/events/EventsManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

/// Root mean squares of the left channel: of its samples, and of the steps between them, which stand for its treble.
struct Heard {
    double level = 0, treble = 0;
};

Heard ListenTo(Driver& driver) {
    driver.Run(3);               // Fades and sweeps end.
    Audio::Instance->Render(2);  // And so do the clicks.
    std::vector<float> mix;
    for (int frame = 0; frame < 240; ++frame) {
        driver.Step();
        std::ranges::copy(Audio::Instance->Render(Driver::frameSeconds), std::back_inserter(mix));
    }
    Heard sum;
    for (size_t i = 2; i < mix.size(); i += 2) {
        sum.level += std::pow(mix[i], 2);
        sum.treble += std::pow(mix[i] - mix[i - 2], 2);
    }
    const double count = double(mix.size() / 2);
    return {std::sqrt(sum.level / count), std::sqrt(sum.treble / count)};
}

}  // namespace

TEST(GameSound, TheGameIsHeardAndAPopupMufflesItsMusic) {
    Driver driver{{.start = DriverOptions::Start::home, .sound = true}};
    const Heard home = ListenTo(driver);
    driver.Tap("MenuHome/Settings");
    const Heard popup = ListenTo(driver);
    driver.Tap("MenuSettings/Close");
    const Heard again = ListenTo(driver);
    DataSettings::data->volume_ambient = 0;
    EventsManager::Instance->TriggerEvent(EventName::SettingsRefresh);
    const Heard traffic = ListenTo(driver);

    EXPECT_GT(home.level, 0.01);
    EXPECT_LT(popup.treble, home.treble / 2);
    EXPECT_GT(popup.level, 2 * traffic.level) << "muffled, not silenced";
    EXPECT_GT(again.treble, 2 * popup.treble);
    EXPECT_GT(traffic.level, 0.0005);
}
