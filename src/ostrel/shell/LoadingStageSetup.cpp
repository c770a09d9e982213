/*
 * Connects the loading code to the language, sound and font managers through the callbacks in
 * LoadingStages. Each callback first subscribes to the event that ends the manager's work, then
 * makes its request, and `done` runs when the event comes. The order matters, as an event sent
 * during the request itself would otherwise be missed.
 */
#include "ostrel/shell/LoadingStageSetup.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/LoadingStages.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/text/FontManager.h"

namespace ostrel {
namespace {

using Names = std::vector<std::string>;

/// Calls `done` at the manager's next event of that type, and answers the manager.
template <class Manager>
Manager& awaiting(Manager& manager, std::string_view type, const Callback<>& done) {
    // Each wait has its own owner object, so ending one leaves the manager's other listeners in
    // place. The listener holds the owner and so keeps it alive until then.
    const auto waiter = create<Object>();
    manager.addEventListener(type, waiter, [waiter, done](Event& event) {
        event.currentTarget()->removeEventListeners(waiter);
        done();
    });
    return manager;
}

}  // namespace

void installLoadingStages() {
    LoadingStages& stages = LoadingStages::getInstance();
    stages.languages = [](const Names& names, const Callback<>& done) {
        awaiting(ExtendedLocale::getInstance(), ExtendedLocaleEvent::ALL_COMPLETE, done).initialize(names);
    };
    stages.sounds = [](const Names& names, const Callback<>& done) {
        awaiting(SoundManager::getInstance(), Event::COMPLETE, done).addSoundFiles(names);
    };
    stages.fonts = [](const Names& names, const Callback<>& done) {
        awaiting(FontManager::getInstance(), FontManagerEvent::LOAD_COMPLETE, done).addPacks(names);
    };
    // The names are not passed on, as majLoadedPacks takes no list.
    stages.reloadFonts = [](const Names& /*names*/, const Callback<>& done) {
        awaiting(FontManager::getInstance(), FontManagerEvent::LOAD_COMPLETE, done).majLoadedPacks();
    };
}

}  // namespace ostrel
