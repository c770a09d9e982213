/*
 * Shows the picture at an address inside a label, scaled to the box that the label provides.
 * initialize() leads to the label without a picture, to a texture that already exists, or to a
 * loader whose outcome comes back through onPictureLoaded(). Widgets that show the same address
 * share one texture through a registry of weak pointers.
 */
#include "ostrel/viral/FacebookPicture.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"

namespace ostrel {

/// The standalone texture of one address, unloaded when its last holder lets go.
class FacebookPicture::SharedTexture {
public:
    static std::shared_ptr<SharedTexture> of(const std::string& address) {
        auto& entry = singleton<InUse>().byAddress[address];
        auto texture = entry.lock();
        // The registry does not keep a texture alive, so an entry may be new or expired; both lock
        // to null and are filled afresh.
        if (!texture) entry = texture = std::make_shared<SharedTexture>(address);
        return texture;
    }

    explicit SharedTexture(std::string address)
        : _address(std::move(address)), _texture(VlemTextureMgr::getInstance().loadConcreteTexture(_address)) {}
    SharedTexture(const SharedTexture&) = delete;
    SharedTexture& operator=(const SharedTexture&) = delete;

    ~SharedTexture() {
        // Looks the singletons up without creating them: either may already be gone, and its step
        // is then skipped.
        if (auto* inUse = findSingleton<InUse>()) inUse->byAddress.erase(_address);
        if (auto* textures = findSingleton<VlemTextureMgr>()) textures->unloadConcreteTexture(_address);
    }

    const TexturePtr& get() const { return _texture; }

private:
    struct InUse {
        std::map<std::string, std::weak_ptr<SharedTexture>> byAddress;
    };

    std::string _address;
    TexturePtr _texture;
};

void FacebookPicture::initialize(const std::optional<std::string>& address) {
    // An earlier load must not deliver its picture after the address has changed.
    stopWaiting();
    if (!address || address->empty()) {
        removeImages();
        switchLabel(LABEL_NOPICTURE);
        return;
    }
    switchLabel(LABEL_PICTURE);
    if (VlemTextureMgr::getInstance().getRuntimeTexture(*address)) return addImage(*address);

    // A loader of its own, not a turn in a shared queue: a picture that is slow to come holds up no other.
    _loader = create<VlemLoader>(false);
    _loader->addDisplayFile(*address);
    for (const std::string_view outcome : {VlemLoaderEvent::COMPLETE, VlemLoaderEvent::ERROR}) {
        // Both outcomes share one handler, which judges by what was loaded. The address is
        // captured by value because the parameter may be gone by then.
        _loader->addEventListener(outcome, this, [this, loaded = *address] { onPictureLoaded(loaded); });
    }
    _loader->load();
}

void FacebookPicture::onPictureLoaded(const std::string& address) {
    stopWaiting();
    // Another widget may have made the texture meanwhile, which takes the picture out of the registry.
    if (VlemTextureMgr::getInstance().getRuntimeTexture(address) || VlemLoader::getContent(address).bitmap()) {
        addImage(address);
    } else {
        initialize(std::nullopt);
    }
}

void FacebookPicture::addImage(const std::string& address) {
    const auto sizeHolder = label()->findChild(PICTURE_SIZE);
    const auto box = sizeHolder ? sizeHolder->content() : nullptr;
    // Thrown before a texture is taken, when the size holder is missing or has no content.
    if (!box) throw Error(":: WARNING :: FACEBOOK PICTURE CONTAINER DOES NOT HAVE SIZE INFORMATION! ::");

    auto texture = SharedTexture::of(address);
    const auto image = create<Image>(texture->get());
    // The smaller ratio fits the whole picture without distortion: 200 by 100 in a box of 50 by 50
    // gives 0.25, hence 50 by 25.
    const double scale = std::min(box->width() / image->width(), box->height() / image->height());
    image->setScaleX(scale);
    image->setScaleY(scale);
    label()->addChild(image);
    // The texture is kept beside its image so that it is not unloaded while shown.
    _shown.push_back({std::move(texture), image});
}

std::shared_ptr<const void> FacebookPicture::holdTexture() const {
    // Lets a caller keep the latest texture loaded without knowing its type; null when nothing is
    // shown.
    return _shown.empty() ? nullptr : _shown.back().texture;
}

void FacebookPicture::stopWaiting() {
    if (const auto loader = std::exchange(_loader, nullptr)) loader->removeEventListeners(this);
}

void FacebookPicture::removeImages() {
    // The list is emptied first, yet its old content lives until the loop ends, so the images
    // leave the label before their textures are released.
    for (const Shown& shown : std::exchange(_shown, {})) shown.image->removeFromParent();
}

void FacebookPicture::dispose() {
    stopWaiting();
    removeImages();
    GUILabelContainer::dispose();
}

void FacebookPicture::destroy() {
    stopWaiting();
    removeImages();
    GUILabelContainer::destroy();
}

}  // namespace ostrel
