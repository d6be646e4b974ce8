#pragma once

#include "playtest/Driver.h"

#include <set>

/// Takes the pictures of `playtest gallery`, and notes what is wrong with the text in them.
class Gallery {
public:
    struct Findings {
        int pictures = 0;
        std::set<std::string> missingTexts, missingGlyphs, overflows, errors;
        /// Floating texts over the level that leave the screen or lie on the HUD, and those that cover each other.
        std::set<std::string> offscreen, overlaps;

        void Add(const Findings& more);
    };

    /// Without a `folder` the pages run and their texts are checked, but nothing is drawn or saved.
    Gallery(DriverOptions options, std::filesystem::path folder = {});

    /// Runs the pages whose name contains `filter`. With more than one job each runs in a process of its own, so no
    /// game may be running in this one.
    Findings Run(std::string_view filter = {}, int jobs = 1);

    bool savesPictures() const { return !folder.empty(); }

    /// For a page: starts a new game in place of the last. `adjust` may change the options from the command line.
    Driver& Launch(DriverOptions::Start start = DriverOptions::Start::mainScene,
                   const std::function<void(DriverOptions&)>& adjust = {});
    /// For a page: writes what is on screen as `name`.png.
    void Save(const std::string& name);

private:
    Findings Take(const std::string& page);
    void SurveyFloatingTexts(const std::string& picture);
    Findings TakeInWorkers(const std::vector<std::string>& pages, int jobs);

    DriverOptions options;
    std::filesystem::path folder;
    std::optional<Driver> driver;
    Findings findings;
};

/// A set of pictures. Define one at namespace scope in a file under gallery/, and the gallery has it.
struct GalleryPage {
    GalleryPage(std::string name, std::function<void(Gallery&)> take);
};

/// A page of the town alone, with no text of its own: a run that only checks the texts leaves it out.
struct SceneryPage : GalleryPage {
    SceneryPage(std::string name, std::function<void(Gallery&)> take);
};
