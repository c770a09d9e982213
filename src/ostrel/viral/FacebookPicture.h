/// The GUI widget that shows a social user's picture.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"

namespace ostrel {

class VlemLoader;

/// Widgets that show one address share one texture, which lives until the last of them lets go.
class FacebookPicture : public GUILabelContainer {
public:
    /// The name under which GUI descriptions ask for this class.
    static constexpr std::string_view CLASS_NAME = "net.korvel.ostrel.viral.FacebookPicture";

    /// The child of the "_picture" state whose box the picture is fitted into.
    static constexpr std::string_view PICTURE_SIZE = "hit";

    using GUILabelContainer::GUILabelContainer;
    using GUILabelContainer::initialize;

    /// Without an address, or when the picture can't be loaded in the loader's time for a web picture, "_nopicture"
    /// is shown.
    void initialize(const std::optional<std::string>& address);

    /// Keeps the picture shown loaded for as long as the handle lives, for a widget that takes this one's place.
    std::shared_ptr<const void> holdTexture() const;

    void dispose() override;
    void destroy() override;

protected:
    static constexpr std::string_view LABEL_NOPICTURE = "_nopicture";
    static constexpr std::string_view LABEL_PICTURE = "_picture";

    LabelList getLabelList() const override { return {LABEL_NOPICTURE, LABEL_PICTURE}; }
    void addImage(const std::string& address);

private:
    class SharedTexture;

    struct Shown {
        std::shared_ptr<SharedTexture> texture;
        DisplayObjectPtr image;
    };

    void onPictureLoaded(const std::string& address);
    void stopWaiting();
    void removeImages();

    std::shared_ptr<VlemLoader> _loader;
    std::vector<Shown> _shown;
};

}  // namespace ostrel
