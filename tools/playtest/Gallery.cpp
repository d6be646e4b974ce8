#include "playtest/Gallery.h"

#include "engine/locale/Localization.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"

#include <map>

namespace {

auto& Pages() {
    static std::map<std::string, std::function<void(Gallery&)>> pages;
    return pages;
}

}  // namespace

GalleryPage::GalleryPage(std::string name, std::function<void(Gallery&)> take) {
    Pages()[std::move(name)] = std::move(take);
}

Gallery::Gallery(DriverOptions options, std::filesystem::path folder)
    : options(std::move(options)), folder(std::move(folder)) {}

Gallery::Findings Gallery::Run(std::string_view filter) {
    create_directories(folder);
    const LogRecorder log;
    for (const auto& [name, take] : Pages()) {
        if (name.find(filter) == name.npos) continue;
        try {
            take(*this);
        } catch (const std::exception& error) {
            Log::Error("Page {}: {}", name, error.what());
        }
        driver.reset();
    }
    for (const std::string& error : log.errors()) findings.errors.insert(error);
    return findings;
}

Driver& Gallery::Launch(DriverOptions::Start start, const std::function<void(DriverOptions&)>& adjust) {
    DriverOptions own = options;
    own.start = start;
    own.graphics = true;
    if (adjust) adjust(own);
    return driver.emplace(own);
}

void Gallery::Save(const std::string& name) {
    RenderSettings::Instance->spareSoftwareGl = false;
    driver.value().Screenshot(folder / (name + ".png"));
    ++findings.pictures;
    for (const std::string& term : Localization::Instance->missingTerms()) findings.missingTexts.insert(term);
    for (const Label* label : InterfaceSurvey::OverflowingLabels()) {
        findings.overflows.insert(fmt::format("{}: {}", label->node().path(), label->text()));
    }
    for (const Label* label : InterfaceSurvey::LabelsLackingGlyphs()) {
        findings.missingGlyphs.insert(Unicode::Encode(label->layout().missingGlyphs()));
    }
}
