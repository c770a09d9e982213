/*
 * Checks the shipped interface package as a whole: its containers, pictures, text fields and the
 * text keys named in the sources. The fixture loads the real package, and the tests walk its lists
 * rather than naming assets, so a new asset is covered without a new test. Failures carry the id,
 * code or key at fault and do not stop the loop, so one run lists them all.
 */
#include <regex>

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/text/TextDescription.h"
#include "support/InterfaceTest.h"
#include "support/Paths.h"
#include "vostrane/gui/all/AllGUIClasses.h"

namespace vostrane {
namespace {

class ShippedLayouts : public support::InterfaceTest {
public:
    ShippedLayouts() {
        // The classes are registered before the interface is loaded and before a test builds
        // containers from it.
        registerAllGUIClasses();
        loadInterface();
    }

    GUIAssetsMgr& assets() const { return GUIAssetsMgr::getInstance(); }
};

/// A state that its class does not list would be built with the other children, and so always shown.
void expectStatesAreKnown(const GUIContainer& node) {
    // The cast gives null for a container without labels, and then an entry that has a state fails
    // the check below.
    const auto* states = dynamic_cast<const GUILabelContainer*>(&node);
    for (const GUIEntry& entry : GUIAssetsMgr::getInstance().childrenList(node.getAssetId())) {
        if (entry.state().empty()) continue;
        EXPECT_TRUE(states && states->containsLabel(entry.state())) << entry.id;
    }
    if (const auto* button = dynamic_cast<const VlemButton*>(&node)) {
        EXPECT_TRUE(button->containsLabel("_up") && button->containsLabel("_down")) << node.getAssetId();
    }
}

// Building a container may throw, for instance on a bad class or slot. errorOf turns that into a
// message, so the remaining containers are still tried. The list must not be empty, or the loop
// would pass without checking anything.
TEST_F(ShippedLayouts, EveryContainerBuildsWithItsClassItsSlotsAndItsStates) {
    const std::vector<std::string> containers = assets().containerIds();
    ASSERT_FALSE(containers.empty());
    for (const std::string& id : containers) {
        EXPECT_EQ(support::errorOf([&] { expectStatesAreKnown(*assets().instanciateAsset(id)); }), "") << id;
    }
}

TEST_F(ShippedLayouts, EveryPictureIsOnASheet) {
    for (const auto& desc : assets().getAllAssetDescs()) {
        if (desc->hasExport()) {
            EXPECT_TRUE(VlemTextureMgr::getInstance().getTexture(desc->exportName())) << desc->id();
        }
    }
}

// The check relies on drawing to throw an Error for a text that does not fit. A description
// without a sample is drawn with the text its properties give it. The shelf is emptied each time,
// so an error belongs to the one text on it.
TEST_F(ShippedLayouts, NoTextIsCutShort) {
    const auto shelf = show<Sprite>();
    for (const auto& description : GUIAssetsMgr::getInstance().textDescriptions()) {
        const auto text = create<GUITextContainer>();
        text->setProperties(description);
        if (!description->sample().empty()) text->setText(description->sample());
        shelf->addChild(text);
        EXPECT_EQ(support::errorOf([this] { draw(); }), "") << description->current()->code;
        shelf->removeChildren();
    }
}

TEST_F(ShippedLayouts, EveryKeyThatTheCodeNamesHasAText) {
    std::string serverTexts;
    for (const Path& file : listFolder(support::sourceFolder() / "content/server/lang/fr"))
        serverTexts += readFile(file);
    // The model and the achievements also read XML attributes named like keys.
    const std::set<std::string> attributes{"IDS_DESCRIPT", "IDS_FINAL", "IDS_MSG", "IDS_NAME", "IDS_TITLE", "IDS_WAIT"};
    // The last character may not be an underscore, so a quoted prefix that code completes at run
    // time, such as "IDS_NAME_", is not taken for a key.
    const std::regex quotedKey(R"re("(IDS_[A-Z0-9_]*[A-Z0-9])")re");

    for (const auto& file : std::filesystem::recursive_directory_iterator(support::sourceFolder() / "src/vostrane")) {
        if (!file.is_regular_file()) continue;
        const std::string code = readFile(file);
        if (code.find("IDS_") == std::string::npos) continue;
        for (std::sregex_iterator match(code.begin(), code.end(), quotedKey), end; match != end; ++match) {
            const std::string key = match->str(1);
            // The whole match is searched for, quotes included, so IDS_OK is not found inside a
            // longer key such as IDS_OKAY.
            const bool isFromServer = serverTexts.find(match->str()) != std::string::npos;
            EXPECT_TRUE(ExtendedLocale::isIDSExist(key) || isFromServer || attributes.contains(key))
                << key << " in " << file;
        }
    }
}

}  // namespace
}  // namespace vostrane
