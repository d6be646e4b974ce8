/*
 * Looks up texts by term in tables read from JSON files, and writes dates through ICU. The
 * constructor loads English first and keeps it as the fallback, then enters the starting language
 * through `Use`, the step that `SetLanguage` takes too. `Use` swaps the translated table, forgets
 * which gaps were reported and moves the change counter on. `Translate` reads the tables and adds
 * to the set of gaps, which is why it is not const.
 */
#include "engine/locale/Localization.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

namespace {

constexpr std::string_view preferenceKey = "language";
constexpr std::string_view englishCode = "en";

bool IsOffered(std::string_view code) {
    return std::ranges::count(Localization::languages, code, &Language::code) > 0;
}

// A variable that is set but empty counts as unset: with `LC_ALL` empty and `LANG` at
// "fr_FR.UTF-8", the latter is returned.
std::string_view SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

}  // namespace

Localization::Localization(std::filesystem::path localeFolder) : folder(std::move(localeFolder)) {
    english = Load(englishCode);
    const std::string kept = Preferences::Instance->GetString(preferenceKey);
    const std::string_view system = LanguageOfLocale(SystemLocale());
    // A kept code must still be in the list, or it is passed over. The system's language must also
    // have a folder.
    Use(IsOffered(kept) ? kept : !system.empty() && exists(folder / system) ? system : englishCode);
}

std::string_view Localization::LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt". A locale such as "C" has no separator, stays whole and matches
    // no language.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "zh") {
        for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"})
            if (locale.find(traditional) != locale.npos) return "zh-TW";
        return "zh-CN";
    }
    const auto found = std::ranges::find(languages, language, &Language::code);
    return found == languages.end() ? std::string_view{} : found->code;
}

void Localization::SetLanguage(std::string_view language) {
    if (!IsOffered(language)) return;
    // This comes before the test against `code`, so that choosing the language already in use
    // still records it as a choice.
    if (Preferences::Instance->GetString(preferenceKey) != language)
        Preferences::Instance->SetString(preferenceKey, std::string(language));
    if (language != code) Use(language);
}

void Localization::Use(std::string_view language) {
    code = language;
    // English needs no second copy, as `Translate` then reads `english` directly.
    translated = code == englishCode ? Table{} : Load(code);
    // Ends the life of any term that `Translate` returned by reference, and lets gaps be reported
    // anew for this language.
    missing.clear();
    ++changes;
}

Localization::Table Localization::Load(std::string_view language) const {
    std::error_code noFolder;
    // Directory order is unspecified. The set sorts the paths, so the same file wins each time two
    // of them give one term.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / language, noFolder))
        if (entry.path().extension() == ".json") files.insert(entry.path());

    Table table;
    for (const std::filesystem::path& file : files) {
        try {
            // The file is converted whole before its first term is added, so one that fails to
            // convert contributes nothing and the others still load.
            for (const auto& [term, text] : ReadJsonFile(file).get<std::map<std::string, std::string>>()) {
                const auto [kept, isNew] = table.emplace(term, text);
                if (kept->second != text) Log::Warning("{} gives the term '{}' a second text", file.string(), term);
            }
        } catch (const std::exception& error) {
            Log::Error("Skipping the texts in {}: {}", file.string(), error.what());
        }
    }
    return table;
}

const std::string& Localization::Translate(std::string_view term) {
    const Table& table = code == englishCode ? english : translated;
    if (const auto found = table.find(term); found != table.end()) return found->second;

    auto recorded = missing.find(term);
    if (recorded == missing.end()) {
        recorded = missing.emplace(term).first;
        Log::Warning("{}'{}' in {}", missingWarning, term, code);
    }
    const auto fallback = english.find(term);
    // `term` is only a view of the caller's characters, so the reference goes to the copy in
    // `missing`. Set entries do not move when others are added.
    return fallback != english.end() ? fallback->second : *recorded;
}

bool Localization::Has(std::string_view term) const {
    return english.contains(term) || translated.contains(term);
}

std::string Localization::FormatDate(std::chrono::year_month_day date, std::string_view pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(code, status);
    icu::UnicodeString fields = icu::UnicodeString::fromUTF8(pattern);
    if (code == "ja" || code == "ko" || code.starts_with("zh")) {
        const std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        // The skeleton keeps only which fields the pattern has and how wide they are; the
        // generator then puts them in the locale's order.
        if (U_SUCCESS(status)) fields = generator->getBestPattern(generator->staticGetSkeleton(fields, status), status);
    }
    icu::SimpleDateFormat format(fields, locale, status);
    // ICU calls do nothing once `status` holds a failure, so this one test covers all the steps
    // above. The fallback is year-month-day in digits.
    if (U_FAILURE(status))
        return fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));

    // `instant` is midnight in UTC. A time zone west of Greenwich would write the day before.
    format.setTimeZone(*icu::TimeZone::getGMT());
    const std::chrono::duration<double, std::milli> instant = std::chrono::sys_days(date).time_since_epoch();
    icu::UnicodeString written;
    std::string text;
    return format.format(instant.count(), written).toUTF8String(text);
}

std::string Tr(std::string_view term) {
    return Localization::Instance->Translate(term);
}
