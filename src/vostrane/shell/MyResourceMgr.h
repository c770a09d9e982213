/// Which folders of the package the game loads, and how it names their pictures.
#pragma once

#include "ostrel/loader/ResourceMgr.h"
#include "ostrel/system/Constants.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class MyResourceMgr final : public ResourceMgr {
private:
    std::vector<std::string> getStartDirectories() const override {
        return {std::string(GLOBAL_ASSETS), getTextureDir(), std::string(LOCALISATION_ASSETS) + getLocalistationFile()};
    }

    std::string getTextureQuality() const override { return Constants::getInstance().TextureType; }
    std::string getLocalistationFile() const override { return "fr"; }

    /// The texture manager looks for "Decor_1", not "Decor_1.png".
    std::string imgFileNamingRule(const std::string& fileName) const override {
        return fileName.substr(0, fileName.find('.'));
    }
};

}  // namespace vostrane
