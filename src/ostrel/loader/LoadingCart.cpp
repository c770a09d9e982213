/*
 * Turns the loader's events and the ends of the later stages into one progress fraction over all
 * the cart's lists. The loader accounts for the display and text files only; its completion sets
 * the count to their number, and each dispatchProgress call then adds one list. The loader
 * therefore has to complete before the stages report.
 */
#include "ostrel/loader/LoadingCart.h"

namespace ostrel {

LoadingCart::LoadingCart(Files displayFiles, Files textFiles, Names langFiles, Names soundFiles, Names fontFiles)
    : displayFilesToLoad(std::move(displayFiles)),
      textFilesToLoad(std::move(textFiles)),
      langFilesToLoad(std::move(langFiles)),
      soundFilesToLoad(std::move(soundFiles)),
      fontFilesToLoad(std::move(fontFiles)) {
    loader->addEventListener(VlemLoaderEvent::PROGRESS, this, &LoadingCart::onLoaderProgress);
    loader->addEventListener(VlemLoaderEvent::COMPLETE, this, &LoadingCart::onLoaderComplete);
}

int LoadingCart::nbAssetsFiles() const {
    return static_cast<int>(displayFilesToLoad.size() + textFilesToLoad.size());
}

int LoadingCart::nbFiles() const {
    return nbAssetsFiles() +
           static_cast<int>(langFilesToLoad.size() + soundFilesToLoad.size() + fontFilesToLoad.size());
}

void LoadingCart::dispatchProgress(std::string_view stage) {
    if (stage == "lang") _nbLoadedFiles += static_cast<int>(langFilesToLoad.size());
    if (stage == "sound") _nbLoadedFiles += static_cast<int>(soundFilesToLoad.size());
    if (stage == "font") _nbLoadedFiles += static_cast<int>(fontFilesToLoad.size());
    report(_nbLoadedFiles);
}

void LoadingCart::onLoaderProgress(VlemLoaderEvent& event) {
    report(_nbLoadedFiles + event.filesLoaded);
}

void LoadingCart::onLoaderComplete() {
    // Set, not added up, so that files the loader was never given because they were already
    // registered count as done.
    _nbLoadedFiles = nbAssetsFiles();
    report(_nbLoadedFiles);
}

void LoadingCart::report(double filesDone) {
    // A cart without files reports 1 instead of dividing by zero. With 3 asset files and 1 font,
    // the loader's completion reports 0.75.
    dispatchEvent(LoadingCartEvent(LoadingCartEvent::PROGRESS, nbFiles() == 0 ? 1 : filesDone / nbFiles()));
}

}  // namespace ostrel
