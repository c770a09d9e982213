/// An image that remembers the id of the standalone texture that it shows.
#pragma once

#include <string>

#include "ostrel/Namespace.h"
#include "platform/display/Image.h"

namespace ostrel {

/// The texture stays with the texture manager until it is unloaded by that id.
class ExternalImage : public Image {
public:
    ExternalImage(TexturePtr texture, std::string id) : Image(std::move(texture)), _id(std::move(id)) {}

    const std::string& assetId() const { return _id; }

private:
    std::string _id;
};

}  // namespace ostrel
