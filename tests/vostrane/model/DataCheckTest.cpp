#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "support/Paths.h"
#include "support/WorldTest.h"
#include "vostrane/model/DataCheck.h"

namespace vostrane {
namespace {

constexpr std::string_view TUTORIAL_POPUP = "net.korvel.vostrane.gui.TutoPopUp";

/// A package that lacks only the names that begin with "missing".
const PackageNames PACKAGE{
    .isTutorialPopUp = [](std::string_view name) { return name == TUTORIAL_POPUP; },
    .isMapPicture = [](std::string_view id) { return !id.starts_with("missing"); },
    .isInterfacePicture = [](std::string_view id) { return !id.starts_with("missing"); },
};

using Files = std::map<std::string, std::string, std::less<>>;

Files shippedFiles() {
    Files files;
    for (const Path& file : listFolder(support::sourceFolder() / "content/server/conf")) {
        files[file.filename().string()] = readFile(file);
    }
    return files;
}

void check(const Files& files) {
    const auto catalogues = Catalogues::read([&](std::string_view name) {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    });
    checkCatalogues(*catalogues, Xml::parse(files.at("success.xml"), "success.xml"), PACKAGE);
}

/// From `<item id="...">` to its end.
std::string withoutItem(std::string items, std::string_view id) {
    const std::size_t start = items.find(fmt::format(R"(<item id="{}">)", id));
    const std::size_t end = items.find("</item>", start);
    return items.erase(start, end + std::string_view("</item>").size() - start);
}

TEST(DataCheckTest, TheShippedFilesHoldTogether) {
    EXPECT_NO_THROW(check(shippedFiles()));
}

TEST(DataCheckTest, ANameThatLeadsNowhereIsRefusedWithTheFileAndTheName) {
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {"items.xml", "<export>item_semence_0<", "<export>gui.missing_seed<",
         R"(items.xml: the item "semence_0" shows the picture "gui.missing_seed", which the package lacks)"},
        {"items.xml", "<export>item_E10<", "<export><", R"(items.xml: the item "E10" has no <export>)"},
        {"items.xml", "<assetId>tractor_2<", "<assetId>missing_2<", R"(the vehicle "tractor_1" shows the picture)"},
        {"items.xml", "<assetId>tool_step1_2<", "<assetId>tool<", R"(the vehicle "veh_step1_1" has no <assetId>)"},
        {"items.xml", R"(id="TICKET")", R"(id="COUPON")", R"(items.xml: there is no item "TICKET")"},
        {"items.xml", R"(id="semence_3")", R"(id="semence_X")",
         R"(items.xml: the item "semence_X" of <semence> has no whole number after its "_")"},
        {"items.xml", R"(id="engrais_3")", R"(id="engrais_01")",
         R"(items.xml: the items "engrais_1" and "engrais_01" of <engrais> have the same number)"},
        {"steps.xml", "tractor,veh_step1<", "tractor,veh_step9<", R"(steps.xml: step 1 needs the vehicle "veh_step9")"},
        {"steps.xml", "<engrais>1</engrais>", "<fumier>1</fumier>", R"(needs "fumier", a category that items.xml)"},
        {"steps.xml", "<stock/><vehicles/>", "<stock/><vehicles>veh_step3</vehicles>",
         R"(steps.xml: step 3 needs the vehicle "veh_step3", of which items.xml has no item)"},
        {"tutorial.xml", "TutoPopUp", "Shop",
         R"(tutorial.xml: step 0 names the class "net.korvel.vostrane.gui.Shop", which is no tutorial popup)"},
        {"tutorial.xml", "<thumb>Tuto_touch0<", "<thumb>missing_touch<",
         R"(tutorial.xml: step 0 shows the picture "missing_touch")"},
        {"success.xml", "TutoPopUp", "TutoPopup", R"(success.xml: the achievement "step0_active" names the class)"},
        {"success.xml", "<thumb>Tuto_step0<", "<thumb>missing<", R"(the achievement "step0_active" shows the picture)"},
    };
    for (const auto& each : cases) {
        Files files = shippedFiles();
        std::string& text = files.at(each.file);
        ASSERT_NE(text.find(each.from), std::string::npos) << each.from;
        text.replace(text.find(each.from), std::string_view(each.from).size(), each.to);
        EXPECT_ERROR(check(files), each.error);
    }
}

TEST(DataCheckTest, EveryLevelOfAMachineCanBeReachedFromTheFirst) {
    const struct {
        const char* item;
        const char* error;
    } cases[] = {
        {"veh_step1_1", R"(items.xml: the item "veh_step1_2" has no item one upgrade below it)"},
        {"fact_E10_0", R"(items.xml: the item "fact_E10_1" has no item one upgrade below it)"},
        {"tractor_0", R"(the item "tractor_1" has no item one upgrade below it)"},
    };
    for (const auto& each : cases) {
        Files files = shippedFiles();
        files["items.xml"] = withoutItem(files["items.xml"], each.item);
        EXPECT_ERROR(check(files), each.error);
    }
    Files files = shippedFiles();
    files["items.xml"] = replaceAll(files["items.xml"], "<factory_E85>", "<factory_E86>");
    files["items.xml"] = replaceAll(files["items.xml"], "</factory_E85>", "</factory_E86>");
    EXPECT_ERROR(check(files), "items.xml: <factory_E85> holds no item");
}

}  // namespace
}  // namespace vostrane
