/*
 * Checks that the catalogues agree with each other and with the names that the package holds, so
 * that a bad reference is reported as an error on loading rather than met during play.
 * checkCatalogues goes from the items and their pictures to machines, steps and factories, then to
 * the achievements, whose ids the tutorial's links are checked against. The first fault throws and
 * ends the check, so one error is reported at a time. checkTextIds stands apart: it takes any
 * single document and looks for text ids that have no text.
 */
#include "vostrane/model/DataCheck.h"

#include <cmath>
#include <map>
#include <set>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/AchievementDatas.h"
#include "vostrane/model/DataValues.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {
namespace {

constexpr std::string_view ITEMS = "items.xml";
constexpr std::string_view STEPS = "steps.xml";
constexpr std::string_view TUTORIAL = "tutorial.xml";
constexpr std::string_view SUCCESSES = "success.xml";
/// What a language key of the data files begins with.
constexpr std::string_view TEXT_ID_PREFIX = "IDS_";

/// The items that the rules ask for by name.
constexpr std::array REQUIRED_ITEMS{ItemsMgr::ITEM_BETTERAVE, ItemsMgr::ITEM_SUCRE, ItemsMgr::ITEM_E10,
                                    ItemsMgr::ITEM_E85, ItemsMgr::ITEM_TICKET};

/// A picture that the game fetches from the stream's address rather than from its sheets.
bool isWebPicture(std::string_view thumb) {
    return thumb.find(".png") != std::string_view::npos;
}

// "a.b.c" gives "c": pictures are looked up in the package by the last part of their dotted name.
std::string lastPart(std::string_view dotted) {
    return split(dotted, ".").back();
}

/// Each level of a machine steps down to level 0, one level at a time, so that every level a player can reach by
/// buying the next one has its item.
void checkLevels(const ItemsMgr& items, const std::vector<ItemDesc>& family, std::string_view familyName) {
    if (family.empty()) throw Error("{}: <{}> holds no item", ITEMS, familyName);
    for (const ItemDesc& item : family) {
        // The kind of <upgrade> holds it to a digit when it is there.
        if (item.upgrade == ItemDesc::NO_UPGRADE) {
            throw Error("{}: the item \"{}\" of <{}> needs an upgrade from 0 to 9", ITEMS, item.id, familyName);
        }
        // An item of upgrade 2 needs an id that ends in "2".
        if (!item.id.ends_with(std::to_string(item.upgrade))) {
            throw Error("{}: the item \"{}\" does not end with its upgrade {}", ITEMS, item.id, item.upgrade);
        }
        // Level 0 has nothing below it and is exempt. As the test is made for each item, level 3
        // needs 2, which in turn needs 1 and then 0.
        if (item.upgrade > 0 && !items.prevItem(item)) {
            throw Error("{}: the item \"{}\" has no item one upgrade below it", ITEMS, item.id);
        }
    }
}

void checkItemPictures(const ItemsMgr& items, const PackageNames& package) {
    for (const ItemDesc& item : items.getAllItemDescs()) {
        if (item.exportName.empty()) throw Error("{}: the item \"{}\" has no <export>", ITEMS, item.id);
        // The lookup uses the last part of the name, while the error shows the whole name as the
        // file gives it.
        if (!package.isMapPicture(lastPart(item.exportName))) {
            throw Error("{}: the item \"{}\" shows the picture \"{}\", which the package lacks", ITEMS, item.id,
                        item.exportName);
        }
    }
    // These are asked for by fixed names, so a catalogue can be well formed and still lack one.
    for (const std::string_view id : REQUIRED_ITEMS) {
        if (!items.getItemDesc(id)) throw Error("{}: there is no item \"{}\"", ITEMS, id);
    }
}

/// "tractor_2" is the animation "_2" of the map's asset "tractor"; "tool_step1_2" an animation inside it.
void checkVehicle(const ItemDesc& item, bool isTractor, const PackageNames& package) {
    // The last "_" divides the name: "tractor_2" is cut at 7 and "tool_step1_2" at 10. A name that
    // starts with its sole "_" has nothing before it and is refused. The variable hides the
    // function `split` within this body.
    const std::size_t split = item.assetId.rfind('_');
    if (split == std::string::npos || split == 0) {
        throw Error("{}: the vehicle \"{}\" has no <assetId> of the form name_level", ITEMS, item.id);
    }
    // A tool is an animation inside another asset, so its name is not looked up as a picture of
    // its own.
    if (isTractor && !package.isMapPicture(item.assetId.substr(0, split))) {
        throw Error("{}: the vehicle \"{}\" shows the picture \"{}\", which the package lacks", ITEMS, item.id,
                    item.assetId);
    }
}

/// The context menu shows the items of a category that a step uses in the slots that the numbers after their "_"
/// give: an item that is not numbered, or numbered as another one, would hide that one.
void checkChoiceNumbers(const std::vector<ItemDesc>& category, std::string_view categoryName) {
    // The keys are the numbers and the values are views of the ids in `category`, which outlives
    // the map.
    std::map<double, std::string_view> numbered;
    for (const ItemDesc& item : category) {
        // Reads what follows the first "_", so "a_3" gives 3. Without a "_", find gives npos,
        // adding 1 wraps to 0, and the whole id is converted.
        const double number = toNumber(std::string_view(item.id).substr(item.id.find('_') + 1));
        // The comparison is negated so that NaN is refused as well, since every ordered comparison
        // with NaN is false.
        if (!(number >= 0) || number != std::trunc(number)) {
            throw Error("{}: the item \"{}\" of <{}> has no whole number after its \"_\"", ITEMS, item.id,
                        categoryName);
        }
        // Numbers start at 0, so the last one allowed is CHOICE_PLACES - 1.
        if (number >= ItemsMgr::CHOICE_PLACES) {
            throw Error("{}: the item \"{}\" of <{}> is numbered beyond the menu's {} places", ITEMS, item.id,
                        categoryName, ItemsMgr::CHOICE_PLACES);
        }
        // try_emplace leaves the first item in place when the number is taken, so `other` is the
        // earlier item and the error can name both.
        if (const auto [other, isNew] = numbered.try_emplace(number, item.id); !isNew) {
            throw Error("{}: the items \"{}\" and \"{}\" of <{}> have the same number", ITEMS, other->second, item.id,
                        categoryName);
        }
    }
}

/// Each step needs only its own tool, and stock of categories that the catalogue has.
void checkSteps(const Catalogues& catalogues, const PackageNames& package) {
    const ItemsMgr& items = catalogues.items;
    for (int step = 0; step < catalogues.steps.getNbSteps(); ++step) {
        for (const std::string& vehicle : catalogues.steps.getRequiredVehicles(step)) {
            // Tractors are checked once in checkMachines, for the whole family, and an empty name
            // asks for no tool.
            if (vehicle.empty() || vehicle == ItemsMgr::TYPE_TRACTOR) continue;
            // Tools are tied to their step by name, so a step cannot borrow the tool of another.
            if (vehicle != Vehicles::toolName(step)) {
                throw Error("{}: step {} needs the vehicle \"{}\", which is not its own tool \"{}\"", STEPS, step,
                            vehicle, Vehicles::toolName(step));
            }
            const auto tools = items.getItemDescsByCategory(ItemsMgr::FAMILY_VEHICLES, vehicle);
            // Either file may be the wrong one, so both are named.
            if (tools.empty()) {
                throw Error("{}: step {} needs the vehicle \"{}\", of which {} has no item", STEPS, step, vehicle,
                            ITEMS);
            }
            checkLevels(items, tools, vehicle);
            for (const ItemDesc& tool : tools) checkVehicle(tool, false, package);
        }
        // What matters here is that the category exists and its items can be told apart in the
        // menu; the count is not checked.
        for (const auto& [category, count] : catalogues.steps.getRequiredStock(step)) {
            const auto stock = items.getItemDescsByCategory(category);
            if (stock.empty()) {
                throw Error("{}: step {} needs \"{}\", a category that {} lacks", STEPS, step, category, ITEMS);
            }
            checkChoiceNumbers(stock, category);
        }
    }
}

void checkFactories(const ItemsMgr& items, const PackageNames& package) {
    for (const Product product : PRODUCTS) {
        const ProductNames& names = namesOf(product);
        const auto levels = items.getItemDescsByCategory(ItemsMgr::FAMILY_FACTORIES, names.factoryType);
        // Also refuses a product whose factory has no level at all, so the loop below has at least
        // one to look at.
        checkLevels(items, levels, names.factoryType);
        for (const ItemDesc& level : levels) {
            // The name is built from the product's prefix and the upgrade and must match in full,
            // which is stricter than the test of the ending in checkLevels.
            if (level.id != fmt::format("{}{}", names.factoryItemPrefix, level.upgrade)) {
                throw Error("{}: the factory level \"{}\" is not named {}{}", ITEMS, level.id, names.factoryItemPrefix,
                            level.upgrade);
            }
            // Pictures are numbered from 1 and upgrades from 0: the factory of upgrade 0 needs
            // picture 1.
            const std::string picture = fmt::format("{}{}", names.factoryAssetPrefix, level.upgrade + 1);
            if (!package.isMapPicture(picture)) {
                throw Error("{}: the factory level \"{}\" needs the picture \"{}\", which the package lacks", ITEMS,
                            level.id, picture);
            }
        }
    }
}

/// Each category that the shop shows fits its places.
void checkShopPlaces(const std::vector<ItemDesc>& category, std::string_view categoryName) {
    // A category that exactly fills the places passes, and so does an empty one.
    if (category.size() > ItemsMgr::SHOP_PLACES) {
        throw Error("{}: <{}> holds {} items, and the shop shows {}", ITEMS, categoryName, category.size(),
                    ItemsMgr::SHOP_PLACES);
    }
}

void checkMachines(const Catalogues& catalogues, const PackageNames& package) {
    const ItemsMgr& items = catalogues.items;
    for (const std::string_view category : {ItemsMgr::TYPE_SEMENCE, ItemsMgr::TYPE_ENGRAIS}) {
        checkShopPlaces(items.getItemDescsByCategory(category), category);
    }
    // Goes over all the steps' tools, whether or not steps.xml asks for them. A tool without items
    // passes here and is refused in checkSteps if a step needs it.
    for (int step = 0; step < StepsMgr::NB_STEPS; ++step) {
        checkShopPlaces(items.getItemDescsByCategory(ItemsMgr::FAMILY_VEHICLES, Vehicles::toolName(step)),
                        Vehicles::toolName(step));
    }
    const auto tractors = items.getItemDescsTractor();
    checkShopPlaces(tractors, ItemsMgr::TYPE_TRACTOR);
    // Tractors are required even if no step names one, as checkLevels refuses an empty family.
    checkLevels(items, tractors, ItemsMgr::TYPE_TRACTOR);
    for (const ItemDesc& tractor : tractors) checkVehicle(tractor, true, package);
    checkSteps(catalogues, package);
    checkFactories(items, package);
}

void checkPopUp(std::string_view file, std::string_view what, std::string_view popupClass,
                const PackageNames& package) {
    if (!package.isTutorialPopUp(popupClass)) {
        throw Error("{}: {} names the class \"{}\", which is no tutorial popup", file, what, popupClass);
    }
}

// An empty name means no picture and passes. A web picture passes unchecked where `mayBeWeb`
// allows it, which is for achievements; a tutorial step's picture must be in the package.
void checkThumb(std::string_view file, std::string_view what, std::string_view thumb, const PackageNames& package,
                bool mayBeWeb) {
    if (thumb.empty() || (mayBeWeb && isWebPicture(thumb))) return;
    if (!package.isInterfacePicture(lastPart(thumb))) {
        throw Error("{}: {} shows the picture \"{}\", which the package lacks", file, what, thumb);
    }
}

// Gives back the ids it has seen, which checkTutorial needs to resolve its links.
std::set<std::string, std::less<>> checkAchievements(const Xml& successes, const PackageNames& package) {
    std::set<std::string, std::less<>> ids;
    for (const Xml& success : successes.children("success")) {
        const AchievementDatas achievement(success);
        // With empty ids refused here, the returned set never holds one, and checkTutorial relies
        // on that to catch an empty <require>.
        if (achievement.id().empty()) throw Error("{}: an achievement has no id", success.where());
        const std::string what = fmt::format("the achievement \"{}\"", achievement.id());
        // The others show their own popup, whatever class they name.
        if (achievement.isTutorial() && achievement.isDisplayable()) {
            checkPopUp(SUCCESSES, what, achievement.getPopupExport(), package);
        }
        checkThumb(SUCCESSES, what, achievement.export_thumb(), package, true);
        ids.insert(achievement.id());
    }
    return ids;
}

void checkTutorial(const Xml& tutorial, const std::set<std::string, std::less<>>& achievements,
                   const PackageNames& package) {
    for (int index = 0; const Xml& step : tutorial.children("step")) {
        // Steps are named by their place from 0, so the error for the first one says "step 0".
        const std::string what = fmt::format("step {}", index++);
        for (const char* link : {"require", "prerequire"}) {
            const std::string id = step.child(link).text();
            // <prerequire> may be left out, but <require> may not: its empty text is looked up
            // like any id and is not found.
            if ((!id.empty() || std::string_view(link) == "require") && !achievements.contains(id)) {
                throw Error("{}: {} has the <{}> \"{}\", which is no achievement of {}", TUTORIAL, what, link, id,
                            SUCCESSES);
            }
        }
        const Xml popup = step.child("popup");
        checkPopUp(TUTORIAL, what, popup.child("export").text(), package);
        checkThumb(TUTORIAL, what, popup.child("thumb").text(), package, false);
    }
}

}  // namespace

void checkTextIds(const Xml& document, const PackageNames& package) {
    // Without a lookup for texts there is nothing to compare with, and the whole check is skipped.
    if (!package.hasText) return;
    for (const Xml& element : document.descendants()) {
        const std::string id = element.text();
        // Looks at the text of elements, not at attributes, and passes over any that does not
        // begin with the prefix.
        if (id.starts_with(TEXT_ID_PREFIX) && !package.hasText(id)) {
            throw Error("{} names the text {}, which no language file gives", placeOf(element), id);
        }
    }
}

// The achievements come as their own argument, and `catalogues.successes` is not read here, so the
// caller decides which document the tutorial is checked against.
void checkCatalogues(const Catalogues& catalogues, const Xml& successes, const PackageNames& package) {
    checkItemPictures(catalogues.items, package);
    checkMachines(catalogues, package);
    // Must come before the tutorial, which is checked against the ids gathered here. The
    // achievements are checked even when there is no tutorial.
    const auto achievements = checkAchievements(successes, package);
    if (catalogues.tutorial) checkTutorial(catalogues.tutorial, achievements, package);
}

}  // namespace vostrane
