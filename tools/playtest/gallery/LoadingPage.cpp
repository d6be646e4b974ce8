/*
 * Runs the loading screen briefly, then saves one picture of it.
 */
#include "playtest/Gallery.h"

namespace {

const GalleryPage page("loading", [](Gallery& gallery) {
    gallery.Launch(DriverOptions::Start::loadingScreen).Run(2.2f);
    gallery.Save("loading");
});

}  // namespace
