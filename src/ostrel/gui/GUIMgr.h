/// Keeps the two documents that describe the GUI, and can generate them from symbol libraries.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Xml.h"

namespace ostrel {

class GUIDescriptionWriter;
class VlemLoader;

struct GUICreationOptions {
    static constexpr std::string_view DEF_ZIP_NAME = "GUI.zip";
    static constexpr std::string_view DEF_STRUCTURE_NAME = "GUI_structure.xml";
    static constexpr std::string_view DEF_ASSETS_NAME = "GUI_assets.xml";

    /// Save the documents at the end, instead of announcing them.
    bool exportAfterCreation = false;
    std::string zipName{DEF_ZIP_NAME};
    std::string structureName{DEF_STRUCTURE_NAME};
    std::string assetsName{DEF_ASSETS_NAME};
    /// Save both in one archive.
    bool zipFiles = false;
    /// Scales positions and sizes.
    double ratio = 1;
};

class GUIMgr : public EventDispatcher, public Singleton<GUIMgr> {
public:
    void init(Xml structure = {}, Xml assets = {}) {
        _structure = std::move(structure);
        _assets = std::move(assets);
    }

    const Xml& getStructure() const { return _structure; }
    const Xml& getAssets() const { return _assets; }

    /// Loads the libraries that the catalogue's groups name, then describes one group in each frame, completing
    /// `assets` in place (docs/tools.md). Ends by saving, or with GUIMgrEvent::CREATION_COMPLETE. A failure is an
    /// uncaught error, after which nothing is saved or announced.
    void create(const Xml& assets, GUICreationOptions options = {});

    /// Offers the two documents for saving.
    void exportDescription();

private:
    void launch();
    void generate();
    void onStructureExported();

    Xml _structure;
    Xml _assets;

    GUICreationOptions _options;
    std::shared_ptr<VlemLoader> _loader;
    std::shared_ptr<GUIDescriptionWriter> _writer;
    /// The next group.
    std::size_t _curInd = 0;
};

}  // namespace ostrel
