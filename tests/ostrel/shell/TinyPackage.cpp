/*
 * Builds the package for the tiny game in two parts: fixed documents copied as they stand, and
 * binary files generated from the constants in the header. Atlases are drawn as rows of plain
 * squares with a matching description, so that a single pixel tells a test which picture it sees.
 * The parts find each other by name alone, across documents, atlases, sound and font pack.
 * writePackage() has to run before the launcher is created.
 */
#include "TinyPackage.h"

#include "platform/canvas/Bitmap.h"
#include "support/Audio.h"
#include "support/TestFonts.h"

namespace ostrel::tiny {
namespace {

// Several names have to be changed together. "cart_drive" joins the armature "cart" and its
// animation "_drive"; the image "hull" is an entry of the db atlas; the template "Barn" is named
// by the barn asset. The long Title id appears in the asset list, in the structure and as the
// class of the text field, and its HELLO leads to the text of IDS_HELLO. The text field's colour
// repeats TITLE_INK, and the volumes 80 and 50 are the factors that the sound test multiplies.
const std::map<std::string, std::string> DOCUMENTS{
    {"preload.symbols", R"(<library><symbol class="MobilePreload"><clip name="mcLoaderAnim" frames="2"/>
        <text name="mcLoadText" font="none" size="9" width="9" height="9"/></symbol></library>)"},
    {"globalFiles/config.xml", R"(<system><languages type="Array">EN</languages><langPath>lang/</langPath></system>)"},
    {"lang/EN/main_EN.xml", R"(<xliff><file><header/><body>
        <trans-unit resname="IDS_HELLO"><source>Hello</source></trans-unit></body></file></xliff>)"},

    {"globalFiles/sound.xml", R"(<sounds><files><main><general><_ding volume="80"/></general></main></files>
        <groups><general volume="50"/></groups></sounds>)"},
    {"globalFiles/fonts.xml", R"(<packs><main><files/><fonts><font>Title</font></fonts></main></packs>)"},

    {"globalFiles/assets.xml", R"(<xml><assets>
        <asset><id>barn</id><export>barn</export><export_template>Barn</export_template></asset>
        <asset><id>cart</id><exportSkeletal>cart_drive</exportSkeletal></asset></assets></xml>)"},
    {"globalFiles/templates.plist", R"(<plist><dict><key>Barn</key><array>
        <dict><string>door</string><string>20_40</string><string>20_40_40_40</string></dict></array></dict></plist>)"},
    {"textures/MD/db/db_skeleton.xml", R"(<skeleton frameRate="31"><armature name="cart">
        <bone name="body"/><slot name="body"><image name="hull"/></slot>
        <animation name="_drive" frames="20"><bone name="body"><key frame="0"/><key frame="20" x="200"/></bone>
        </animation></armature></skeleton>)"},

    {"globalFiles/GUI_assets.xml", R"(<xml><groups><group><id>main</id><assets>
        <asset><id>Btn_up</id><export>up</export></asset>
        <asset><id>Btn_down</id><export>down</export></asset>
        <asset><id>Swirl</id><export>swirl</export></asset>
        <asset><id>Title$HELLO$0$0$T$0$0$0$0$0$0</id></asset>
        <asset><id>Btn</id><datas><data><id>class</id>
          <value>net.korvel.ostrel.gui.assets.VlemButton</value></data></datas></asset>
        <asset><id>Greeting_open</id><datas><data><id>class</id>
          <value>net.korvel.ostrel.gui.labels.TransitionLabel</value></data></datas></asset>
        <asset><id>Greeting_close</id><datas><data><id>class</id>
          <value>net.korvel.ostrel.gui.labels.TransitionLabel</value></data></datas></asset>
        <asset><id>Greeting_inter</id><datas><data><id>class</id><value>tiny.GreetingContent</value></data></datas></asset>
        </assets></group></groups></xml>)"},
    {"globalFiles/GUI_structure.xml", R"(<gui><assets>
        <asset id="Hud"><assets><asset id="Btn"><name>btnGreet</name>
          <CSS><right>100</right><bottom>100</bottom></CSS></asset></assets></asset>
        <asset id="Btn"><assets><asset id="Btn_down"/><asset id="Btn_up"/></assets></asset>
        <asset id="Greeting"><assets>
          <asset id="Greeting_open"/><asset id="Greeting_inter"/><asset id="Greeting_close"/></assets></asset>
        <asset id="Greeting_open"><assets><asset id="Swirl"/></assets></asset>
        <asset id="Greeting_close"><assets><asset id="Swirl"/></assets></asset>
        <asset id="Greeting_inter"><assets>
          <asset id="Btn"><name>btnOk</name></asset>
          <asset id="Title$HELLO$0$0$T$0$0$0$0$0$0"><name>txtTitle</name>
            <matrix><a>1</a><d>1</d><tx>100</tx></matrix></asset></assets></asset>
        </assets><txtfields><txtfield><datas><class>Title$HELLO$0$0$T$0$0$0$0$0$0</class><name>title</name>
          <font>_Title</font><size>60</size><color>B0245E</color><width>300</width><height>90</height>
        </datas></txtfield></txtfields></gui>)"}};

// One entry of an atlas, drawn as a square of SIDE pixels.
struct Picture {
    // Either a clip's name with the number of the first frame, as in "swirl/7", or a plain name
    // such as "hull".
    std::string_view name;
    std::uint32_t color;
    /// The frames of a clip that show it.
    int quantity = 1;
};

// Writes one atlas as a PNG and an XML of the same stem, with the squares side by side in the
// order given. For the group "main" the files are textures/MD/main/main_1.png and main_1.xml, and
// the group has to be the one the game loads.
void writeAtlas(const support::WorldTest& world, std::string_view group, const std::vector<Picture>& pictures) {
    const int count = static_cast<int>(pictures.size());
    platform::Bitmap sheet(SIDE * count, SIDE);
    std::size_t index = 0;
    // Finds the column from a running index over the pixels, row by row, which works because the
    // sheet is exactly SIDE * count wide. With four pictures, pixel 85 gives 85 / 40 = 2, the
    // third picture; pixel 165 lies in the second row and gives 4 % 4 = 0, the first again. The
    // high byte makes every pixel opaque.
    for (std::uint32_t& pixel : sheet.pixels()) pixel = 0xFF000000 | pictures[index++ / SIDE % pictures.size()].color;

    std::string entries;
    int left = 0;
    for (const Picture& picture : pictures) {
        // The exchange hands out the current left edge and moves it on, so x runs 0, 40, 80 and so
        // on, in step with the columns painted above.
        entries += fmt::format(R"(<SubTexture name="{0}" x="{1}" y="0" width="{2}" height="{2}" quantity="{3}"/>)",
                               picture.name, std::exchange(left, left + SIDE), SIDE, picture.quantity);
    }
    const std::string stem = fmt::format("textures/MD/{0}/{0}_1", group);
    world.writePackageFile(stem + ".png", sheet.encodePng());
    world.writePackageFile(stem + ".xml", "<TextureAtlas>" + entries + "</TextureAtlas>");
}

}  // namespace

void writePackage(const support::WorldTest& world) {
    for (const auto& [name, content] : DOCUMENTS) world.writePackageFile(name, content);
    // "Decor" and "main" are the sheets that the game's Preload lists, while "db" comes in through
    // its call to loadSkeleton().
    writeAtlas(world, "Decor", {{"barn/1", BARN}});
    writeAtlas(world, "db", {{"hull", CART}});
    // The swirl is one clip of 12 frames: its first picture lasts for frames 1 to 6 and its second
    // for 7 to 12. The tests therefore see two colours per transition.
    writeAtlas(world, "main",
               {{"up/1", BUTTON_UP}, {"down/1", BUTTON_DOWN}, {"swirl/1", SWIRL_START, 6}, {"swirl/7", SWIRL_END, 6}});
    // The file name is "Sound" followed by the id "_ding" from sound.xml. Both tracks get the same
    // level, so a test can expect one value for every sample.
    world.writePackageFile("sounds/Sound_ding.wav", support::steadyWav(DING, DING, 100));
    // The font is called "Title" as in fonts.xml, and the pack "main_gen" belongs to the font file
    // "main" that the game's Preload asks for.
    world.writePackageFile("main_gen.symbols", support::fontPack("main_gen", "Title", support::boldFontFile()));
}

}  // namespace ostrel::tiny
