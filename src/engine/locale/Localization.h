#pragma once

#include "engine/core/Service.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct Language {
    std::string_view code, nativeName;
};

/// The texts of the current language: every `<code>/*.json` under the locale folder, each a flat object of terms.
class Localization : public System, public Service<Localization> {
public:
    static constexpr std::array<Language, 12> languages{{
        {"en", "English"},
        {"fr", "Français"},
        {"de", "Deutsch"},
        {"it", "Italiano"},
        {"es", "Español"},
        {"pt", "Português"},
        {"ru", "Русский"},
        {"id", "Bahasa Indonesia"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"zh-CN", "简体中文"},
        {"zh-TW", "繁體中文"},
    }};

    /// Starts in the language kept in the preferences; failing that in the system's, if it has texts; else in English.
    explicit Localization(std::filesystem::path folder);

    const std::string& currentLanguage() const { return code; }
    /// Keeps the choice for the next start. A code that is not offered is ignored.
    void SetLanguage(std::string_view language);
    /// Changes whenever the language does, so that whatever holds a text can tell that it is stale.
    int version() const { return changes; }

    /// Falls back to English, and then to the term itself. The reference holds until the language changes.
    const std::string& Translate(std::string_view term);
    bool Has(std::string_view term) const;
    /// Begins the warning that is logged, once, for a term that the current language lacks; the term follows.
    static constexpr std::string_view missingWarning = "No text for ";

    /// Writes a calendar date with the language's month names; `pattern` is like "dd MMM yyyy". Japanese, Korean and
    /// Chinese get the same fields in their own order.
    std::string FormatDate(std::chrono::year_month_day date, std::string_view pattern = "dd MMM yyyy") const;

    /// The offered language for a system locale such as "pt_BR.UTF-8"; empty if there is none.
    static std::string_view LanguageOfLocale(std::string_view locale);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    Table Load(std::string_view language) const;
    void Use(std::string_view language);

    std::filesystem::path folder;
    std::string code;
    Table english, translated;
    std::set<std::string, std::less<>> missing;
    int changes = 0;
};

/// The text of `term` in the current language.
std::string Tr(std::string_view term);
