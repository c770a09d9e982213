/*
 * Takes queued carts one at a time through a chain of callbacks: the loader's end, languages,
 * sounds, fonts, then the ready event and the next cart. The steps share _cart, which stays set
 * while a cart is in work and so keeps another from starting. Where nothing has to be waited for,
 * the whole chain runs inside the call that began it.
 */
#include "ostrel/loader/LoadingMgr.h"

#include "ostrel/loader/ApplicationDomainMgr.h"
#include "ostrel/loader/FileNames.h"
#include "platform/core/EventLoop.h"

namespace ostrel {

void LoadingMgr::addLoadingCart(std::shared_ptr<LoadingCart> cart) {
    _waiting.push_back(std::move(cart));
    // A cart added by a listener of the ready event only queues, since _cart is still set then;
    // finishCart takes it up afterwards.
    if (!isLoading()) takeNextCart();
}

void LoadingMgr::takeNextCart() {
    _cart = nullptr;
    if (_waiting.empty()) return;
    _cart = std::move(_waiting.front());
    _waiting.pop_front();
    loadFiles();
}

void LoadingMgr::loadFiles() {
    const auto loader = _cart->loader;
    LoadingCart::Contents contents;
    const auto isMissing = [&contents](const LoadingFile& file) {
        // Each file gets a null entry under its id, present or not, and finishCart later fills the
        // entries it finds in the registry. A file listed twice shares one entry.
        contents.try_emplace(VlemLoader::getIdUrl(file.url, file.tagPath));
        return !VlemLoader::getApplicationDomain(file.url, file.tagPath);
    };
    for (const LoadingFile& file : _cart->displayFilesToLoad) {
        if (!isMissing(file)) continue;
        loader->addDisplayFile(file.url, file.tagPath, file.tagVersion,
                               ApplicationDomainMgr::getInstance().createDomain(file.applicationDomainId));
    }
    for (const LoadingFile& file : _cart->textFilesToLoad) {
        // isMissing has to stay on the left: it also records the id, which a short circuit would
        // skip for NO_CACHE files.
        if (isMissing(file) || file.tagVersion == FileNames::NO_CACHE) {
            loader->addTxtFile(file.url, file.tagPath, file.tagVersion);
        }
    }
    _cart->init(std::move(contents));
    loader->addEventListener(VlemLoaderEvent::COMPLETE, this, &LoadingMgr::loadLanguages);
    // An error moves the cart on just as completion does, so a failed file cannot block the queue.
    loader->addEventListener(VlemLoaderEvent::ERROR, this, &LoadingMgr::loadLanguages);
    loader->load();
}

void LoadingMgr::loadLanguages() {
    // Drops both listeners, so that a further event of this loader cannot start the stages a
    // second time.
    _cart->loader->removeEventListeners(this);
    runStage("lang", LoadingStages::getInstance().languages, _cart->langFilesToLoad, &LoadingMgr::loadSounds);
}

void LoadingMgr::loadSounds() {
    runStage("sound", LoadingStages::getInstance().sounds, _cart->soundFilesToLoad, &LoadingMgr::loadFonts);
}

void LoadingMgr::loadFonts() {
    runStage("font", LoadingStages::getInstance().fonts, _cart->fontFilesToLoad, &LoadingMgr::finishCart);
}

// The callback keeps name as a view, so it must outlive the stage; the callers pass string
// literals.
void LoadingMgr::runStage(std::string_view name, const LoadingStages::Stage& stage, const LoadingCart::Names& names,
                          void (LoadingMgr::*next)()) {
    // Holds the cart, whose list of names the stage may still be reading when the cart is done.
    const auto done = [this, cart = _cart, name, next] {
        cart->dispatchProgress(name);
        (this->*next)();
    };
    if (names.empty()) return done();
    stage(names, {this, done});
}

void LoadingMgr::finishCart() {
    for (auto& [id, content] : _cart->filesContent) {
        if (const ContentEntry* entry = ContentRegistry::getInstance().find(id)) content = entry->content;
    }
    // One cart's listener must not hold up the carts behind it.
    guard([this] { _cart->dispatchEvent(LoadingCartEvent(LoadingCartEvent::READY)); });
    _cart->destroy();
    takeNextCart();
}

}  // namespace ostrel
