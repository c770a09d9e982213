#include "vostrane/shell/Thumbnails.h"

#include <algorithm>

#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "platform/canvas/Bitmap.h"
#include "platform/core/Convert.h"

namespace vostrane {

void Thumbnails::load(const std::vector<std::string>& thumbs, Callback<> onDone) {
    _onDone = std::move(onDone);
    _addresses.clear();
    _loaders.clear();
    for (const std::string& thumb : thumbs) {
        // Neither a shared picture nor one of an earlier attempt may be scaled twice.
        const std::string address = Config::text("streamUrl") + thumb;
        if (std::ranges::count(_addresses, address) == 0) _addresses.push_back(address);
        VlemLoader::removeContent(address);
    }
    if (_addresses.empty()) return onComplete();
    for (const std::string& address : _addresses) {
        const auto loader = _loaders[address] = create<VlemLoader>();
        loader->addDisplayFile(address);
        loader->addEventListener(VlemLoaderEvent::COMPLETE, this, [this, address] { onSettled(address, true); });
        loader->addEventListener(VlemLoaderEvent::ERROR, this, [this, address] { onSettled(address, false); });
    }
    // From a copy, since a loader may end within `load`.
    for (const auto& [address, loader] : std::map(_loaders)) loader->load();
}

void Thumbnails::onSettled(const std::string& address, bool loaded) {
    if (_loaders.erase(address) == 0) return;
    if (!loaded) std::erase(_addresses, address);
    if (_loaders.empty()) onComplete();
}

void Thumbnails::onComplete() {
    // The server's pictures are drawn for the "MD" tier.
    const double factor = Constants::getInstance().GameRatio / Constants::MD_RATIO;
    const auto scaled = [factor](int side) { return std::max(1, toInt32(side * factor)); };
    for (const std::string& address : _addresses) {
        if (const auto picture = VlemLoader::getContent(address).bitmap()) {
            // Kept as pixels: as a file, each would be decoded by the profile's trophies' tab as it opens.
            Bitmap copy = picture->resized(scaled(picture->width()), scaled(picture->height()));
            VlemLoader::setContent(address, std::make_shared<Bitmap>(std::move(copy)), true);
        }
    }
    _onDone();
}

}  // namespace vostrane
