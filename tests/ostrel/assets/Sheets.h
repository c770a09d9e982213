/// Writes sprite sheets into a test's package and has the texture manager upload them.
#pragma once

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/loader/ResourceMgr.h"
#include "platform/canvas/Bitmap.h"
#include "support/WorldTest.h"

namespace ostrel {

/// Registers pictures without their extension, as the texture manager needs.
class BareNames : public ResourceMgr {
    std::string imgFileNamingRule(const std::string& name) const override { return name.substr(0, name.find('.')); }
};

/// An atlas entry told apart from the others by its `x`.
inline std::string entry(std::string_view name, int x, std::string_view more = R"(quantity="1")") {
    return fmt::format(R"(<SubTexture name="{}" x="{}" y="0" width="30" height="20" {}/>)", name, x, more);
}

/// Every pixel differs from its neighbours, and each seed gives another picture.
inline Bitmap pattern(int width, int height, std::uint32_t seed = 1) {
    Bitmap picture(width, height);
    std::uint32_t color = seed;
    for (std::uint32_t& pixel : picture.pixels()) pixel = (color = color * 1664525 + 1013904223) | 0xFF000000;
    return picture;
}

template <class World>
struct WithSheets : World {
    WithSheets() {
        textures.init(1);
        for (const auto type : {VlemTextureEvent::PROGRESS, VlemTextureEvent::COMPLETE, VlemTextureEvent::RESTORING,
                                VlemTextureEvent::RESTORED}) {
            textures.addEventListener(type, this, [this](VlemTextureEvent& event) {
                const std::string name = event.type().substr(event.type().find('.') + 1);
                events.push_back(event.total > 0 ? fmt::format("{}/{}", event.current, event.total) : name);
            });
        }
    }

    static std::string sheetPath(std::string_view id) {
        return fmt::format("textures/HD/{}/{}", id.substr(0, id.find('_')), id);
    }

    void writeSheet(std::string_view id, std::string_view entries) {
        this->writePackageFile(sheetPath(id) + ".png", pattern(128, sheetHeight, ++sheetCount).encodePng());
        this->writePackageFile(sheetPath(id) + ".xml", fmt::format("<TextureAtlas>{}</TextureAtlas>", entries));
    }

    bool stepUntilEvent(std::string_view name) {
        return this->stepUntil([&] { return !events.empty() && events.back() == name; });
    }

    void upload(const std::vector<std::string>& groups) {
        events.clear();
        textures.addSpriteSheets(groups);
        ASSERT_TRUE(stepUntilEvent("COMPLETE"));
        events.clear();
    }

    std::shared_ptr<ResourceMgr> resources = create<BareNames>();
    VlemTextureMgr& textures = VlemTextureMgr::getInstance();
    std::vector<std::string> events;
    std::uint32_t sheetCount = 0;
    /// Small enough to share a page with other pictures.
    int sheetHeight = 32;
};

}  // namespace ostrel
