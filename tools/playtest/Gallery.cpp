/*
 * Pages register themselves by name before main runs, and a run picks those whose name contains
 * the filter. A page starts a game with Launch and calls Save for its pictures; both work on the
 * one driver and the one set of findings held by the gallery. Take wraps a page: it adds what the
 * log heard and hands the findings over, leaving an empty set for the next page. With several
 * jobs, pages are taken in forked processes, which report back through JSON files.
 */
#include "playtest/Gallery.h"

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "ui/level/MenuGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <map>

// A new field of Findings must be named here too, or a worker's report loses it on the way to the
// parent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Gallery::Findings, pictures, missingTexts, missingGlyphs, overflows, offscreen,
                                   overlaps, errors)

namespace {

// A static inside the function exists as soon as the first page registers, whatever the order in
// which the source files are initialised. The map also makes pages run in order of name.
auto& Pages() {
    static std::map<std::string, std::function<void(Gallery&)>> pages;
    return pages;
}

}  // namespace

GalleryPage::GalleryPage(std::string name, std::function<void(Gallery&)> take) {
    // Names must be unique: a second page of the same name replaces the first.
    Pages()[std::move(name)] = std::move(take);
}

SceneryPage::SceneryPage(std::string name, std::function<void(Gallery&)> take)
    : GalleryPage(std::move(name), [take = std::move(take)](Gallery& gallery) {
          // Without a folder the page still counts as taken, but starts no game and adds nothing.
          if (gallery.savesPictures()) take(gallery);
      }) {}

Gallery::Gallery(DriverOptions options, std::filesystem::path folder)
    : options(std::move(options)), folder(std::move(folder)) {}

void Gallery::Findings::Add(const Findings& more) {
    pictures += more.pictures;
    // The sets merge, so a text missing on three pages is listed once. A new set has to join this
    // list.
    for (auto list : {&Findings::missingTexts, &Findings::missingGlyphs, &Findings::overflows, &Findings::offscreen,
                      &Findings::overlaps, &Findings::errors}) {
        (this->*list).insert((more.*list).begin(), (more.*list).end());
    }
}

Gallery::Findings Gallery::Run(std::string_view filter, int jobs) {
    if (savesPictures()) create_directories(folder);
    std::vector<std::string> pages;
    for (const auto& [name, take] : Pages()) {
        if (name.find(filter) != name.npos) pages.push_back(name);
    }
    if (jobs > 1) return TakeInWorkers(pages, jobs);

    Findings all;
    for (const std::string& page : pages) all.Add(Take(page));
    return all;
}

// An exception ends the page but not the run: it is logged while the recorder listens, and so ends
// up among the errors.
Gallery::Findings Gallery::Take(const std::string& page) {
    const LogRecorder log;
    try {
        Pages().at(page)(*this);
    } catch (const std::exception& error) {
        Log::Error("Page {}: {}", page, error.what());
    }
    // Ends the game before the log is read, so that complaints made while it shuts down count as
    // well.
    driver.reset();
    for (const std::string& error : log.errors()) findings.errors.insert(error);
    // From the log, which outlives the restarts of a page and hears of texts that are never in a picture.
    for (const std::string& warning : log.warnings()) {
        if (warning.starts_with(Localization::missingWarning))
            findings.missingTexts.insert(warning.substr(Localization::missingWarning.size()));
    }
    return std::exchange(findings, {});
}

Gallery::Findings Gallery::TakeInWorkers(const std::vector<std::string>& pages, int jobs) {
    const TempFolder reports;
    Findings all;
    std::map<pid_t, std::string> running;
    const auto awaitOne = [&] {
        int status = 0;
        // Takes the page's name out of the map along with the process. When wait fails it returns
        // -1, which matches no entry.
        const auto ended = running.extract(wait(&status));
        if (!ended) throw std::runtime_error("a worker is lost");
        if (status == 0)
            all.Add(ReadJsonFile(reports.path() / ended.mapped()).get<Findings>());
        else
            all.errors.insert(fmt::format("Page {}: its worker crashed", ended.mapped()));
    };
    for (const std::string& page : pages) {
        if (std::ssize(running) == jobs) awaitOne();
        // Text still in the buffers would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t worker = fork();
        if (worker < 0) throw std::runtime_error("cannot start a worker");
        if (worker == 0)
            [&]() noexcept {
                // Neither returns nor unwinds: the folder of the reports is the parent's to delete.
                reports.Write(page, Json(Take(page)).dump());
                // _Exit flushes nothing and runs no destructors. An exception before it meets the
                // noexcept and aborts, which the parent sees as a status other than 0.
                std::fflush(nullptr);
                std::_Exit(0);
            }();
        running.emplace(worker, page);
    }
    while (!running.empty()) awaitOne();
    return all;
}

// Works on a copy, so one page's changes do not reach the next. `adjust` comes last and can
// override the start and the graphics. The old driver is destroyed before the new one is built,
// which ends the life of references from earlier calls.
Driver& Gallery::Launch(DriverOptions::Start start, const std::function<void(DriverOptions&)>& adjust) {
    DriverOptions own = options;
    own.start = start;
    own.graphics = savesPictures();
    if (adjust) adjust(own);
    return driver.emplace(own);
}

void Gallery::Save(const std::string& name) {
    RenderSettings::Instance->spareSoftwareGl = false;
    // Throws if the page has not launched a game; the picture counts even when none is written.
    if (savesPictures()) driver.value().Screenshot(folder / (name + ".png"));
    ++findings.pictures;
    // A hidden label looks its term up only when it is read.
    for (const Label* label : Scenes::Instance->activeScene().GetAllInChildren<Label>(Inactive::include)) label->text();
    for (const Label* label : InterfaceSurvey::OverflowingLabels()) {
        findings.overflows.insert(fmt::format("{}: {}", label->node().path(), label->text()));
    }
    for (const Label* label : InterfaceSurvey::LabelsLackingGlyphs()) {
        findings.missingGlyphs.insert(Unicode::Encode(label->layout().missingGlyphs()));
    }
    SurveyFloatingTexts(name);
}

void Gallery::SurveyFloatingTexts(const std::string& picture) {
    const RenderSettings& settings = *RenderSettings::Instance;
    if (settings.floatingFrame != Time::frameCount()) return;  // Nothing was drawn.
    std::vector<const WorldText*> shown;
    for (const Ref<WorldText>& text : settings.floatingTexts) {
        if (text && text->running()) shown.push_back(text);
    }
    const Rect window{{}, Vector2(Platform::Instance->screenSize())};
    const std::vector<Rect> hud = MenuGame::HudRects();
    for (size_t i = 0; i < shown.size(); ++i) {
        const Rect& rect = shown[i]->drawnRect();
        // Two opposite corners are enough for an upright rectangle. In a window 540 wide, a text
        // from 500 to 560 has its right corner outside and is noted.
        const bool inside = window.Contains(rect.min) && window.Contains(rect.max);
        if (!inside || std::ranges::any_of(hud, [&](const Rect& part) { return part.Overlaps(rect); }))
            findings.offscreen.insert(fmt::format("{}: {}", picture, shown[i]->text()));
        // Looks back at earlier texts only, so a pair is compared once and a text never with
        // itself.
        for (size_t j = 0; j < i; ++j) {
            if (rect.Overlaps(shown[j]->drawnRect()))
                findings.overlaps.insert(fmt::format("{}: {} and {}", picture, shown[j]->text(), shown[i]->text()));
        }
    }
}
