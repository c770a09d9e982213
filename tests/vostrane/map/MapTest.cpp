/*
 * Brings up the map for the tests as the game would: a screen, the design space scaled to it, the
 * packaged textures, templates and skeletons, then a level and a player. loadPackage() must come
 * first, and build() and buildTown() call it themselves if no assets are there yet. The loading
 * and the level's reading both take several frames, so these methods step frames until a sign of
 * completion shows. setStep() and buy() then change the player's game, which newPlayer() must have
 * created.
 */
#include "MapTest.h"

#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/assets/SkeletalMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/loader/ResourceMgr.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Environment.h"
#include "platform/skeleton/WorldClock.h"
#include "support/Paths.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

class MapResources : public ResourceMgr {
    std::vector<std::string> getStartDirectories() const override {
        return {"globalFiles/", getTextureDir() + "vehicle_db"};
    }
    // Read when asked for, so fitDesignSpace() has to choose the tier before the resources are
    // initialised.
    std::string getTextureQuality() const override { return Constants::getInstance().TextureType; }
    // Cuts at the first dot; a name without one stays whole.
    std::string imgFileNamingRule(const std::string& name) const override { return name.substr(0, name.find('.')); }
};

void fitDesignSpace(int width, int height) {
    Constants& constants = Constants::getInstance();
    // The smaller ratio wins, rounded to hundredths. On 480 by 320 it is 0.23, which takes "LD", a
    // ratio of 0.25 and a GameScale of 0.92. The offsets are then -4.48 and 16.64: the 471.04 wide
    // design is centred, and the 353.28 high one loses 16.64 at the top and at the bottom.
    const double scale = std::round(100 * std::min(width / 2048.0, height / 1365.0)) / 100;
    constants.GameWidth = width;
    constants.GameHeight = height;
    constants.TextureType = scale > 0.25 ? "MD" : "LD";
    constants.GameRatio = scale > 0.25 ? 0.5 : 0.25;
    constants.GameScale = scale / constants.GameRatio;
    constants.GameOffsetX = (width - 2048 * scale) / -2;
    constants.GameOffsetY = (height - 1536 * scale) / -2;
}

}  // namespace

void MapTest::loadPackage(int width, int height) {
    openScreen(width, height);
    fitDesignSpace(width, height);
    const Constants& constants = Constants::getInstance();
    shell->stage->root().setScale(constants.rootScale());
    shell->stage->root().setPosition(-constants.GameOffsetX, -constants.GameOffsetY);
    stage().addChild(shell->stage->rootSprite);
    display().clock().add(AssetJugglerMgr::getInstance().mainJuggler());

    Environment::getInstance().applicationFolder = support::buildFolder() / "package";
    const auto resources = create<MapResources>();
    VlemTextureMgr& textures = VlemTextureMgr::getInstance();
    textures.init(1);
    // The listener's owner and the flag are locals, so the wait below must end inside this method.
    Object waiting;
    bool loaded = false;
    resources->addEventListener(ResourceMgrEvent::COMPLETE, &waiting, [&] { loaded = true; });
    resources->init();
    ASSERT_TRUE(stepUntil([&] { return loaded; }));
    textures.addSpriteSheets({"Decor"});
    ASSERT_TRUE(stepUntil([&] { return textures.size() > 0; }));

    // The scale is set before the templates are read.
    VlemTemplatesMgr::getInstance().setTemplateScale(LevelFile::AUTHORING_SCALE);
    VlemTemplatesMgr::getInstance().loadTemplates(VlemLoader::getXml("export_templates.plist"));
    SkeletalMgr::getInstance().loadSkeleton("vehicle_db");
    assets = create<AssetsMgr>(VlemLoader::getXml("assets.xml"));
    assets->mallocAssets(nullptr);
}

void MapTest::buildTown() {
    // A test that wants another screen calls loadPackage() with its size beforehand; otherwise
    // this takes the default one.
    if (!assets) loadPackage();
    newPlayer();
    build(VlemLoader::getXml("lvlD.xml"));
}

Xml MapTest::levelOf(const std::vector<std::string>& rows) {
    const std::map<char, std::string> decors{{'-', "dalleRoad_normal_1010"},
                                             {'|', "dalleRoad_normal_0101"},
                                             {'+', "dalleRoad_normal_1111"},
                                             {'o', "dalleRoad_normal_end1"},
                                             {':', "dalleRoad_terre_1111"},
                                             {'t', "dalleDecorForest_normal"},
                                             {'.', ""}};
    std::string cells;
    for (int b = 0; const std::string& row : rows) {
        for (int a = 0; const char symbol : row) {
            // Column a = 2 of row b = 0 becomes i = 2, j = -2, whereas the corners below are
            // written as a and b. An unknown symbol makes at() throw, and there must be at least
            // one row.
            cells += fmt::format("<cell><i>{}</i><j>{}</j><base>dalleBasePlain_normal</base><decor>{}</decor></cell>",
                                 a + b, b - a, decors.at(symbol));
            ++a;
        }
        ++b;
    }
    return Xml::parse(fmt::format("<lvld><dim><tl><i>0</i><j>0</j></tl><br><i>{}</i><j>{}</j></br>"
                                  "<init><x>0</x><y>0</y></init></dim><cells>{}</cells></lvld>",
                                  rows.front().size() - 1, rows.size() - 1, cells),
                      "lvlD.xml");
}

void MapTest::build(const Xml& level) {
    if (!assets) loadPackage();
    if (map) map->removeFromParent();
    map = create<LvlDParser>(level, *assets);
    shell->stage->root().addChildAt(map, 0);
    // The sprites get a parent some frames after the parser is created, and scrolling is switched
    // on only then.
    ASSERT_TRUE(stepUntil([&] { return view().parent() != nullptr; }));
    map->activeScroll();
}

GameMgr& MapTest::newPlayer() {
    const auto catalogues = Catalogues::read(
        [](std::string_view name) { return readFile(support::sourceFolder() / "content/server/conf" / name); });
    MyProfile::getInstance().readDocument(Profile::createDocument(*catalogues), catalogues);
    // Points into the profile singleton, which owns the game.
    game = &MyProfile::getInstance().gameMgr();
    return *game;
}

void MapTest::setStep(int row, int column, int step, bool working) {
    constexpr ServerTime START = 1000;
    FieldDatas& field = *game->getField().getFieldDatas(row, column);
    const Vehicles& vehicles = game->getGame().getVehicles();
    FieldState state;
    state.step = step;
    // The fresh state replaces whatever an earlier call left, so steps can be set in any order.
    field.fix(state);
    if (working) {
        field.automaticClick(START);
        field.launch(START, vehicles);
        // Halfway between the start and the end: a step that ends at 1060 stands at 1030.
        field.updateProgress((START + field.end()) / 2, vehicles);
    }
    game->getField().getCellFieldAtIJ(row, column)->update(false);
}

void MapTest::buy(std::string_view itemId) {
    // An unknown id makes value() throw.
    const ItemDesc item = game->catalogues()->items.getItemDesc(itemId).value();
    if (itemId.starts_with("fact_")) {
        game->getGame().getFactories().upgradeFactory(item, 0);
    } else {
        game->getGame().getVehicles().addVehicle(item, 0);
    }
}

void MapTest::runFrame() {
    // The skeletons' clock moves first, so that the rest of the frame finds them in their new
    // poses.
    WorldClock::getInstance().advanceTime();
    ScreenTest::runFrame();
}

}  // namespace vostrane
