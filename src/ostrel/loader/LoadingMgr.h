/// Fills loading carts one at a time, in stages: files, languages, sounds, fonts.
#pragma once

#include <deque>
#include <memory>

#include "ostrel/loader/LoadingCart.h"
#include "ostrel/loader/LoadingStages.h"

namespace ostrel {

class LoadingMgr : public EventDispatcher, public Singleton<LoadingMgr> {
public:
    /// Listen to the cart first: one whose files are all present is ready within this call.
    void addLoadingCart(std::shared_ptr<LoadingCart> cart);

    bool isLoading() const { return _cart != nullptr; }

    static Content getContent(std::string_view fileName, std::string_view tagPath = {}) {
        return VlemLoader::getContent(fileName, tagPath);
    }

private:
    void takeNextCart();
    void loadFiles();
    void loadLanguages();
    void loadSounds();
    void loadFonts();
    void runStage(std::string_view name, const LoadingStages::Stage& stage, const LoadingCart::Names& names,
                  void (LoadingMgr::*next)());
    void finishCart();

    std::deque<std::shared_ptr<LoadingCart>> _waiting;
    std::shared_ptr<LoadingCart> _cart;
};

}  // namespace ostrel
