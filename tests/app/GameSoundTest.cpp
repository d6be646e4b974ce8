/*
 * Plays the game through the driver, renders its sound and compares how loud the recordings are.
 * One test sets the collapse from three bombs against the music before it. The other compares the
 * hub, the settings popup, the hub again and the hub with its music off. Most checks are ratios
 * within one run, with low fixed floors to prove that something is heard.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "framework/control/ControlManager.h"
#include "framework/data/DataSettings.h"
#include "framework/events/EventsManager.h"
#include "gameplay/bombs/BombManager.h"
#include "playtest/Driver.h"
#include "playtest/LevelBot.h"
#include "ui/level/MenuHelpIngame.h"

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
    // The two channels alternate, left first, so the loop goes by 2 and mix[i - 2] is the left
    // sample before this one. It starts at 2 because the first sample has none before it.
    for (size_t i = 2; i < mix.size(); i += 2) {
        sum.level += std::pow(mix[i], 2);
        sum.treble += std::pow(mix[i] - mix[i - 2], 2);
    }
    const double count = double(mix.size() / 2);
    return {std::sqrt(sum.level / count), std::sqrt(sum.treble / count)};
}

/// The left channel as the game plays on for `seconds`.
std::vector<float> Record(Driver& driver, float seconds) {
    std::vector<float> left;
    for (int frame = 0; frame < int(seconds / Driver::frameSeconds); ++frame) {
        driver.Step();
        const std::vector<float> mix = Audio::Instance->Render(Driver::frameSeconds);
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    }
    return left;
}

// An empty span gives 0, as the divisor is at least 1.
double RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return std::sqrt(sum / double(std::max<size_t>(samples.size(), 1)));
}

}  // namespace

TEST(GameSound, ABigCollapseStandsWellOverTheMusic) {
    Driver driver{{.sound = true}};
    ASSERT_TRUE(
        driver.RunUntil([] { return BombManager::Instance->CanThrow() && ControlManager::Instance->inputActive(); }));
    MenuHelpIngame::Instance->HideHelp();
    driver.Run(2);
    // Two seconds are rendered and thrown away, so that earlier sounds do not raise the music
    // level on which both decibel figures rest.
    Audio::Instance->Render(2);
    const double music = RootMeanSquare(Record(driver, 2));

    for (Vector2 at : {Vector2{230, 480}, {270, 520}, {310, 480}}) {
        driver.Tap(at);
        driver.Run(0.4f);
    }
    ASSERT_TRUE(driver.RunUntil([] { return BombManager::Instance->BombPlacedCount() >= 3; }, 5));
    // The throws get time to die away, so that they do not count towards the blast.
    driver.Run(0.5f);
    Audio::Instance->Render(2);
    LevelBot(driver).Detonate();
    const std::vector<float> blast = Record(driver, 2);
    double loudest = 0;
    // Gives 11,025 samples. The window is in samples of one channel, which is what Record returns.
    const size_t window = 44'100 / 4;  // A quarter of a second, about as long as the ear sums a bang.
    // Each window starts 11,025 / 4 = 2,756 samples after the last, so they overlap by about three
    // quarters and a short peak is not split between two of them.
    for (size_t start = 0; start + window <= blast.size(); start += window / 4)
        loudest = std::max(loudest, RootMeanSquare(std::span(blast).subspan(start, window)));
    // Decibels of an amplitude ratio: twice the music is about 6 dB, and four times is about 12
    // dB, the least the test accepts. The first second can be cut out because the recording was
    // asked to run for two.
    const double decibels = 20 * std::log10(loudest / music),
                 overTheSecond = 20 * std::log10(RootMeanSquare(std::span(blast).first(44'100)) / music);
    Log::Info("The collapse stands {:.1f} dB over the music at its loudest, {:.1f} dB over its first second", decibels,
              overTheSecond);
    EXPECT_GE(decibels, 12);
}

TEST(GameSound, TheGameIsHeardAndAPopupMufflesItsMusic) {
    Driver driver{{.start = DriverOptions::Start::home, .sound = true}};
    const Heard home = ListenTo(driver);
    driver.Tap("MenuHome/Settings");
    const Heard popup = ListenTo(driver);
    driver.Tap("MenuSettings/Close");
    const Heard again = ListenTo(driver);
    // Set in the data directly, since the popup with its slider is closed by now. The event tells
    // the listeners, and what is still heard is the sound without the music.
    DataSettings::data->volume_ambient = 0;
    EventsManager::Instance->TriggerEvent(EventName::SettingsRefresh);
    const Heard traffic = ListenTo(driver);

    EXPECT_GT(home.level, 0.01);
    // ShowMenu switches on a low-pass, which should take the treble and leave the body of the
    // music. Treble therefore has to fall below half, while the level stays above twice that
    // without music.
    EXPECT_LT(popup.treble, home.treble / 2);
    EXPECT_GT(popup.level, 2 * traffic.level) << "muffled, not silenced";
    // Closing the popup has to lift the low-pass again.
    EXPECT_GT(again.treble, 2 * popup.treble);
    EXPECT_GT(traffic.level, 0.0005);
}
