/*
 * Compares formatted values, prices, times and clocks with the exact text expected in English.
 */
#include "framework/utils/NumberFormat.h"

#include "engine/Engine.h"
#include "engine/locale/Localization.h"

#include <gtest/gtest.h>

TEST(NumberFormat, ValuesPricesAndClocks) {
    const Engine engine;
    Localization::Instance->SetLanguage("en");
    // The unit is chosen before rounding, so 999,999 reads "1000K", and beyond the last unit the
    // number just grows, as in "2000Y". Times drop fractions and show a negative value as zero.
    // Clocks show the two largest units: 90,061 seconds are a day, an hour, a minute and a second,
    // shown as "01d 01h".
    std::pair<std::string, std::string_view> cases[] = {
        {NumberFormat::FormatValue(0, true), "0"},
        {NumberFormat::FormatValue(0.5, false), "0.50"},
        {NumberFormat::FormatValue(5, true), "5.00"},
        {NumberFormat::FormatValue(9999, false), "9999"},
        {NumberFormat::FormatValue(10'000, true), "10K"},
        {NumberFormat::FormatValue(12'340, false), "12.3K"},
        {NumberFormat::FormatValue(999'999, false), "1000K"},
        {NumberFormat::FormatValue(1e6, false), "1M"},
        {NumberFormat::FormatValue(1.5e12, false), "1.5T"},
        {NumberFormat::FormatValue(2e27, false), "2000Y"},
        {NumberFormat::FormatPrice(999, false), "999"},
        {NumberFormat::FormatPrice(123'456, false), "123 456"},
        {NumberFormat::FormatPrice(1'234'567.5, true), "1 234 567.50"},
        {NumberFormat::FormatTime(-1), "00:00"},
        {NumberFormat::FormatTime(3599.9f), "59:59"},
        {NumberFormat::FormatTime(3725), "1:02:05"},
        {NumberFormat::FormatClock(3599), "59m 59s"},
        {NumberFormat::FormatClock(3600), "01h 00m"},
        {NumberFormat::FormatClock(90'061), "01d 01h"},
    };
    for (auto& [text, expected] : cases) {
        std::ranges::replace(text, ',', '.');  // The device's separator may be either.
        EXPECT_EQ(text, expected);
    }
}
