/// Everything that one feature needs loaded before it can show itself. LoadingMgr fills it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ostrel/loader/LoadingFile.h"
#include "ostrel/loader/VlemLoader.h"

namespace ostrel {

class LoadingCartEvent : public Event {
public:
    static constexpr std::string_view READY = "LoadingCartEvent.READY";
    static constexpr std::string_view PROGRESS = "LoadingCartEvent.PROGRESS";

    explicit LoadingCartEvent(std::string_view type, double fraction = 0) : Event(type), progress(fraction) {}

    double progress;
};

class LoadingCart : public EventDispatcher {
public:
    using Files = std::vector<LoadingFile>;
    using Names = std::vector<std::string>;
    using Contents = std::map<std::string, Content>;

    explicit LoadingCart(Files displayFiles = {}, Files textFiles = {}, Names langFiles = {}, Names soundFiles = {},
                         Names fontFiles = {});

    void init(Contents contents) { filesContent = std::move(contents); }
    void destroy() { loader->removeEventListeners(this); }

    /// Reports the end of the stage "lang", "sound" or "font".
    void dispatchProgress(std::string_view stage);

    int nbAssetsFiles() const;
    int nbFiles() const;
    int nbLoadedFiles() const { return _nbLoadedFiles; }

    const std::shared_ptr<VlemLoader> loader = create<VlemLoader>();
    const Files displayFilesToLoad;
    const Files textFilesToLoad;
    const Names langFilesToLoad;
    const Names soundFilesToLoad;
    const Names fontFilesToLoad;

    /// By registry id. Null until the cart is ready, and then for the files that could not be loaded.
    Contents filesContent;

private:
    void onLoaderProgress(VlemLoaderEvent& event);
    void onLoaderComplete();
    void report(double filesDone);

    int _nbLoadedFiles = 0;
};

}  // namespace ostrel
